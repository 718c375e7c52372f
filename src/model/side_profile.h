#pragma once

#include "model/side.h"

#include <string_view>

namespace menumaker {

// The fixed file names and row layout of one side.
struct SideProfile
{
    std::string_view pictureName;
    std::string_view menuFileName;
    std::string_view settingsFileName;
    std::string_view otherSide1; // caption of row 8
    std::string_view otherSide2; // caption of row 9
    int aircraftRows;            // rows 0 .. aircraftRows - 1 are aircraft
};

const SideProfile &ProfileOf(Side side);

} // namespace menumaker
