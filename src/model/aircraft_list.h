#pragma once

#include "model/side.h"

#include <string>
#include <vector>

namespace menumaker {

// The default captions of a side's aircraft rows, in row order.
using AircraftList = std::vector<std::string>;

AircraftList DefaultAircraftList(Side side);

} // namespace menumaker
