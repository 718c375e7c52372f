/*
 * Works out which side a menu file belongs to, trying the strongest evidence first. The entry
 * count narrows the sides, and only when more than one is left do the captions and then the file
 * name get a say.
 */
#include "formats/menu_file_side.h"

#include "model/menu_table.h"
#include "model/side_profile.h"

#include <algorithm>
#include <string>

namespace menumaker {

namespace {

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        // Changes only A to Z, so bytes of other UTF-8 characters pass through whatever the
        // locale.
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}

// "hangara" of "hangara.mnu": a file name up to its first full stop.
std::string NameWithoutExtensions(std::string_view fileName)
{
    return std::string(fileName.substr(0, fileName.find('.')));
}

// Looks at all the sides instead of stopping at the first match, because a second match means that
// the test decides nothing.
template <typename Test> std::optional<Side> OnlySide(const std::vector<Side> &sides, Test test)
{
    std::optional<Side> found;
    for (const Side side : sides) {
        if (!test(side))
            continue;
        if (found)
            return std::nullopt;
        found = side;
    }
    return found;
}

} // namespace

std::vector<Side> SidesWithEntryCount(int entryCount)
{
    std::vector<Side> sides;
    for (const Side side : {Side::Usa, Side::Britain, Side::Axis}) {
        // A bare table of each side supplies the count, so the numbers are not repeated here.
        MenuTable table;
        table.side = side;
        if (table.EntryCount() == entryCount)
            sides.push_back(side);
    }
    return sides;
}

std::optional<Side> SideOfMenuFile(int entryCount, std::string_view otherSide1,
                                   std::string_view otherSide2,
                                   const std::filesystem::path &fileName)
{
    const std::vector<Side> sides = SidesWithEntryCount(entryCount);
    if (sides.size() == 1)
        return sides.front();
    if (auto side = OnlySide(sides, [&](Side candidate) {
            const SideProfile &profile = ProfileOf(candidate);
            return profile.otherSide1 == otherSide1 && profile.otherSide2 == otherSide2;
        }))
        return side;
    const std::u8string utf8 = fileName.filename().u8string();
    // Only the given name is lowered; the names in the profiles are compared as they stand and so
    // must be in lower case.
    const std::string name = Lower(NameWithoutExtensions(std::string(utf8.begin(), utf8.end())));
    return OnlySide(sides, [&](Side candidate) {
        return NameWithoutExtensions(ProfileOf(candidate).menuFileName) == name;
    });
}

} // namespace menumaker
