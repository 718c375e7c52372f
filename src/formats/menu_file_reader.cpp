/*
 * Turns the bytes of a menu file into a list of entries and then into an editor table.
 * ReadMenuFile fetches the bytes for ParseMenuFile, which runs one parser over them in a fixed
 * order: header, entries, trailer. Each step starts where the one before stopped, and the entries
 * need the count read in the header. The parser keeps its first failure, so its steps run on
 * without checks in between and the caller asks once at the end. The side is worked out from the
 * parsed contents; tableFor lays these over a fresh table of a side, and table does so when the
 * side is known.
 */
#include "formats/menu_file_reader.h"

#include "formats/file_system_error.h"
#include "formats/menu_file_side.h"
#include "formats/regular_file.h"
#include "model/editor_model.h"
#include "model/side_profile.h"

#include <cstdint>
#include <cstdio>

namespace fs = std::filesystem;

namespace menumaker {

namespace {

// The length is given because the literal starts with a zero byte: measured as a C string it would
// be empty.
constexpr std::string_view kTrailer("\x00\x03\x00\x00", 4);

std::string ByteText(std::uint8_t value)
{
    // Four characters such as 0x0E and the closing zero fill the five bytes exactly.
    char text[5];
    std::snprintf(text, sizeof text, "0x%02X", value);
    return text;
}

std::string OffsetText(std::size_t offset)
{
    return "offset " + std::to_string(offset);
}

std::string Counted(std::size_t count, const std::string &noun)
{
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// The table row of entry `number` (from 1) of a file of `count` entries.
int RowOfEntry(int number, int count)
{
    // The last three entries are told by their distance from the end, since their numbers change
    // with the count and their rows do not. With 9 entries, 7 and 8 are the other-side rows, 9 is
    // the exit row, and 1 to 6 become rows 0 to 5; with 11, entries 1 to 8 become rows 0 to 7.
    if (number == count)
        return MenuTable::kExitRow;
    if (number == count - 1)
        return MenuTable::kSecondOtherSideRow;
    if (number == count - 2)
        return MenuTable::kFirstOtherSideRow;
    return number - 1;
}

std::vector<std::string> SideNames(const std::vector<Side> &sides)
{
    std::vector<std::string> names;
    for (const Side side : sides)
        names.emplace_back(SideCaption(side));
    return names;
}

std::string Listed(const std::vector<std::string> &items, const std::string &separator)
{
    std::string list;
    for (const std::string &item : items)
        list += (list.empty() ? "" : separator) + item;
    return list;
}

// Walks the bytes of a menu file. The first byte that does not fit ends the walk: every
// later step does nothing, and failure() says where and why.
class MenuFileParser
{
public:
    MenuFileParser(std::string_view bytes, const CodePage &codePage)
        : bytes_(bytes), codePage_(codePage)
    {}

    std::optional<std::string> failure() const { return failure_; }

    void header(MenuFileContents &contents)
    {
        constant(0x0E, "the first byte of a menu file");
        contents.pictureName = text("the picture name");
        constant(0x0D, "the byte after the picture name");
        word(0, "the left of the screen rectangle");
        word(0, "the top of the screen rectangle");
        word(kScreenWidth, "the screen width");
        word(kScreenHeight, "the screen height");
        // Stays 0 when this or an earlier step failed, so entries() then has nothing to loop over.
        // entry() also needs the count to know which entry is the exit.
        entryCount_ = entryCount();
        constant(0x35, "the byte that ends the header");
    }

    void entries(MenuFileContents &contents)
    {
        for (int number = 1; number <= entryCount_ && !failure_; ++number) {
            MenuEntry read = entry(number);
            // After a failure entry() may come back with empty text and zeros, so it is kept only
            // when it was read whole.
            if (!failure_)
                contents.entries.push_back(std::move(read));
        }
    }

    void trailer()
    {
        if (failure_)
            return;
        // 00 06 is how an entry other than the exit starts. Testing for it first gives a header
        // count that is too small its own message, instead of a complaint about the second trailer
        // byte.
        if (bytes_.substr(position_, 2) == std::string_view("\x00\x06", 2)) {
            fail("another entry starts where the trailer 00 03 00 00 should follow the " +
                 std::to_string(entryCount_) + " entries the header announces");
            return;
        }
        constant(0x00, "the first byte of the trailer 00 03 00 00");
        constant(0x03, "the second byte of the trailer 00 03 00 00");
        constant(0x00, "the third byte of the trailer 00 03 00 00");
        constant(0x00, "the last byte of the trailer 00 03 00 00");
        if (!failure_ && position_ < bytes_.size()) {
            const std::size_t rest = bytes_.size() - position_;
            fail("the trailer should end the file, but " + Counted(rest, "byte") +
                 (rest == 1 ? " follows it" : " follow it"));
        }
    }

private:
    void fail(const std::string &reason) { failAt(position_, reason); }
    void failAt(std::size_t offset, const std::string &reason)
    {
        // A later failure never replaces the first. failAt takes its own offset because most
        // checks run after position_ has moved past the value they judge.
        if (!failure_)
            failure_ = "at " + OffsetText(offset) + ", " + reason;
    }

    // The next byte; a failure when the file ends before `what`.
    std::optional<std::uint8_t> next(const std::string &what)
    {
        if (failure_)
            return std::nullopt;
        if (position_ >= bytes_.size()) {
            fail("the file ends where " + what + " should follow");
            return std::nullopt;
        }
        return static_cast<std::uint8_t>(bytes_[position_++]);
    }

    // The expected value goes into the text given to next(), so a file that ends too early is also
    // told which byte was due. The offset is taken before the read and so points at the byte
    // itself, not at the one after it.
    void constant(std::uint8_t expected, const std::string &what)
    {
        const std::size_t offset = position_;
        const std::optional<std::uint8_t> found = next(what + " (" + ByteText(expected) + ")");
        if (found && *found != expected)
            failAt(offset, "expected " + ByteText(expected) + ", " + what + ", but found " +
                               ByteText(*found));
    }

    std::uint16_t anyWord(const std::string &what)
    {
        // The low byte comes first: 80 02 reads as 0x80 + 0x02 * 256 = 640. A missing byte gives
        // 0, which a file can also hold, so failure_ is what tells the two apart.
        const std::optional<std::uint8_t> low = next(what);
        const std::optional<std::uint8_t> high = next(what);
        if (!low || !high)
            return 0;
        return static_cast<std::uint16_t>(*low | (*high << 8));
    }

    void word(int expected, const std::string &what)
    {
        const std::size_t offset = position_;
        const std::uint16_t found = anyWord(what + " (" + std::to_string(expected) + ")");
        if (!failure_ && found != expected)
            failAt(offset, "expected " + std::to_string(expected) + ", " + what + ", but found " +
                               std::to_string(found));
    }

    // A 32-bit count of which only the low byte is ever set.
    std::optional<std::uint8_t> count(const std::string &what)
    {
        // The bytes 0B 00 00 00 give 11. A value above 255 cannot come out, because a set upper
        // byte is a failure.
        const std::optional<std::uint8_t> low = next(what);
        for (int i = 0; i < 3; ++i)
            constant(0x00, "an upper byte of " + what);
        return failure_ ? std::nullopt : low;
    }

    int entryCount()
    {
        const std::size_t offset = position_;
        const std::optional<std::uint8_t> found = count("the entry count");
        if (!found)
            return 0;
        // The accepted counts follow from the sides' tables, while the message spells out 9 and 11
        // itself; a change in the number of rows touches both. Refusing other counts also ensures
        // that an accepted file has the last three entries, which ParseMenuFile looks up from the
        // end.
        if (SidesWithEntryCount(*found).empty()) {
            failAt(offset, "expected the entry count 9 (USA, Britain) or 11 (Axis), but found " +
                               std::to_string(*found));
            return 0;
        }
        return *found;
    }

    // A count of the characters and the zero after them, the characters, and the zero.
    std::string text(const std::string &what)
    {
        const std::size_t offset = position_;
        const std::optional<std::uint8_t> length = count("the length of " + what);
        if (!length)
            return {};
        // Must come before the subtraction below: 0 - 1u would wrap round to a huge number of
        // characters.
        if (*length == 0) {
            failAt(offset, "the length of " + what +
                               " is 0, but it counts the zero that ends the text, so it is at "
                               "least 1");
            return {};
        }
        const std::size_t start = position_;
        const std::size_t characters = *length - 1u;
        // start is at most bytes_.size(), so the subtraction cannot wrap. The length includes the
        // closing zero: a text of 4 characters has length 5 and needs five bytes here.
        if (bytes_.size() - start < *length) {
            fail("the file ends at " + OffsetText(bytes_.size()) + ", inside " + what + " of " +
                 std::to_string(characters) + " characters, which should end at " +
                 OffsetText(start + characters));
            return {};
        }
        const std::string_view raw = bytes_.substr(start, characters);
        if (const std::size_t zero = raw.find('\0'); zero != std::string_view::npos) {
            failAt(start + zero, "a zero byte stands inside " + what +
                                     ", whose length says it "
                                     "ends at " +
                                     OffsetText(start + characters));
            return {};
        }
        for (std::size_t i = 0; i < raw.size(); ++i) {
            // A byte that does not survive decoding and encoding would change when the table is
            // written again, so this check carries the promise that accepted files write back byte
            // for byte. Going one byte at a time takes for granted that a character is one byte.
            const CodePage::Encoded back = codePage_.encode(codePage_.decode(raw.substr(i, 1)));
            if (back.bytes != raw.substr(i, 1)) {
                failAt(start + i,
                       what + " holds the byte " + ByteText(static_cast<std::uint8_t>(raw[i])) +
                           ", which the code page " + codePage_.name() + " has no character for");
                return {};
            }
        }
        position_ += characters;
        // The length check above covers this byte, so only its value can be wrong. The text is
        // returned even then; the recorded failure makes the caller discard it.
        constant(0x00, "the zero that ends " + what);
        return codePage_.decode(raw);
    }

    MenuEntry entry(int number)
    {
        // The exit entry differs in three places: kind 03 instead of 06, the extra bytes 27 1D
        // before the caption, and AF instead of 01 after the rectangle.
        const bool exit = number == entryCount_;
        const std::string name = "entry " + std::to_string(number) + " of " +
                                 std::to_string(entryCount_) + (exit ? " (the exit entry)" : "");
        // Catches a header count that is too large. With 11 announced and only the trailer left at
        // number 10, the message says that it follows 9 entries.
        if (bytes_.substr(position_) == kTrailer) {
            fail("the trailer 00 03 00 00 follows " + std::to_string(number - 1) +
                 " entries, but the header announces " + std::to_string(entryCount_));
            return {};
        }
        constant(0x00, "the byte that starts " + name);
        constant(exit ? 0x03 : 0x06, "the kind of " + name);
        word(number, "the id of " + name);
        if (exit) {
            constant(0x27, "the first of the bytes 27 1D of the exit entry");
            constant(0x1D, "the second of the bytes 27 1D of the exit entry");
        }
        MenuEntry read;
        read.row = RowOfEntry(number, entryCount_);
        read.caption = text("the caption of " + name);
        read.rect.left = anyWord("the L of " + name);
        read.rect.top = anyWord("the T of " + name);
        read.rect.width = anyWord("the W of " + name);
        read.rect.height = anyWord("the H of " + name);
        constant(exit ? 0xAF : 0x01, "the byte after the H of " + name);
        constant(0x00, "the first of the two zero bytes that end " + name);
        constant(0x00, "the second of the two zero bytes that end " + name);
        return read;
    }

    // Neither the bytes nor the code page is copied, so both must outlive the parser.
    std::string_view bytes_;
    const CodePage &codePage_;
    // Never goes past bytes_.size(), which substr() needs in order not to throw; next() and text()
    // check before they move it.
    std::size_t position_ = 0;
    int entryCount_ = 0;
    std::optional<std::string> failure_;
};

} // namespace

std::vector<Side> MenuFileContents::possibleSides() const
{
    return SidesWithEntryCount(EntryCount());
}

// The labels and active rows come from the model, as if the user had chosen the side; only the
// picture name and the rows that have an entry are overwritten.
Result<MenuTable> MenuFileContents::tableFor(Side chosen) const
{
    EditorModel model;
    model.SelectSide(chosen);
    MenuTable table = model.table();
    // Tested before any row is filled: 9 entries laid over an Axis table would leave two of its
    // rows without values from the file.
    if (table.EntryCount() != EntryCount())
        return Status::failure(Quoted(path) + " holds " + std::to_string(EntryCount()) +
                               " entries; a menu file of the " + std::string(SideCaption(chosen)) +
                               " side holds " + std::to_string(table.EntryCount()) + ".");
    table.pictureName = pictureName;
    for (const MenuEntry &entry : entries) {
        MenuRow &row = table.rows.at(entry.row);
        row.text(RowField::Caption) = entry.caption;
        row.text(RowField::Left) = SignPositionText(entry.rect.left);
        row.text(RowField::Top) = SignPositionText(entry.rect.top);
        row.text(RowField::Width) = SignPositionText(entry.rect.width);
        row.text(RowField::Height) = SignPositionText(entry.rect.height);
    }
    return table;
}

Result<MenuTable> MenuFileContents::table() const
{
    if (side)
        return tableFor(*side);
    // From here on only the refusal is worded. It sets the two captions found beside those each
    // possible side has by default, so that the reader can judge which side is meant.
    std::string captions;
    for (const MenuEntry &entry : entries)
        if (entry.row == MenuTable::kFirstOtherSideRow ||
            entry.row == MenuTable::kSecondOtherSideRow)
            captions += (captions.empty() ? "\"" : " and \"") + entry.caption + "\"";
    std::vector<std::string> defaults;
    std::vector<std::string> names;
    for (const Side candidate : possibleSides()) {
        const SideProfile &profile = ProfileOf(candidate);
        defaults.push_back(std::string(SideCaption(candidate)) + " has \"" +
                           std::string(profile.otherSide1) + "\" and \"" +
                           std::string(profile.otherSide2) + "\"");
        names.push_back(std::string(profile.menuFileName));
    }
    return Status::failure(
        "Cannot tell the side of " + Quoted(path) + ": " + std::to_string(EntryCount()) +
        " entries fit " + Listed(SideNames(possibleSides()), " and ") +
        " alike, its other-side entries read " + captions + " (" + Listed(defaults, ", ") +
        "), and its name is none of " + Listed(names, ", ") + ".");
}

Result<MenuFileContents> ParseMenuFile(std::string_view bytes, const fs::path &path,
                                       const CodePage &codePage)
{
    MenuFileContents contents;
    contents.path = path;
    MenuFileParser parser(bytes, codePage);
    parser.header(contents);
    parser.entries(contents);
    parser.trailer();
    // Must come before the captions are looked up: only a parse without failure has all the
    // announced entries.
    if (const std::optional<std::string> failure = parser.failure())
        return Status::failure(CannotRead(path, "it is not a menu file: " + *failure));
    // Counts from the end, where 1 is the exit entry. With 9 entries, caption(3) is index 6, the
    // first other-side entry, and caption(2) is index 7, the second.
    const auto caption = [&contents](int fromEnd) -> const std::string & {
        return contents.entries.at(contents.entries.size() - fromEnd).caption;
    };
    // A side that stays unknown is no failure here: the contents are returned and the choice is
    // left to the caller.
    contents.side = SideOfMenuFile(contents.EntryCount(), caption(3), caption(2), path.filename());
    return contents;
}

Result<MenuFileContents> ReadMenuFile(const fs::path &path, const CodePage &codePage)
{
    Result<std::string> bytes = ReadRegularFile(path, kMaxMenuFileSize, "menu file");
    if (!bytes.ok())
        return bytes.status();
    return ParseMenuFile(bytes.value(), path, codePage);
}

} // namespace menumaker
