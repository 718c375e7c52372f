/*
 * Looks up a side's fixed data and caption in tables indexed by SideIndex().
 */
#include "model/side_profile.h"

#include <array>

namespace menumaker {

namespace {

// In the order of Side; the last number has to match MenuTable::aircraftRowCount(): 11 - 3 = 8 on
// Axis, 9 - 3 = 6 otherwise.
constexpr std::array<SideProfile, kSideCount> kProfiles{{
    {"hangara.pic", "hangara.mnu", "hangara.txt", "Germany", "Britain", 6},
    {"hangarb.pic", "hangarb.mnu", "hangarb.txt", "Germany", "USA", 6},
    {"hangarg.pic", "hangarg.mnu", "hangarg.txt", "Britain", "USA", 8},
}};

constexpr std::array<std::string_view, kSideCount> kCaptions{"USA", "Britain", "Axis"};

} // namespace

const SideProfile &ProfileOf(Side side)
{
    return kProfiles.at(SideIndex(side));
}

std::string_view SideCaption(Side side)
{
    return kCaptions.at(SideIndex(side));
}

} // namespace menumaker
