#pragma once

#include "model/side.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace menumaker {

// The sides whose menu file has `entryCount` entries: Axis for 11; USA and Britain for 9.
std::vector<Side> SidesWithEntryCount(int entryCount);

// The side of a menu file of `entryCount` entries, when something tells it: the entry count
// alone (11 is Axis); else the captions of the two other-side entries, when they are those of
// one side only ("Germany" and "Britain" are USA's); else the file's name, when it is that
// side's ("hangara", "hangarb", in any letter case, with any extension). Nothing when none of
// these decides.
std::optional<Side> SideOfMenuFile(int entryCount, std::string_view otherSide1,
                                   std::string_view otherSide2,
                                   const std::filesystem::path &fileName);

} // namespace menumaker
