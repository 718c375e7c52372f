#pragma once

#include "model/side.h"

#include <filesystem>
#include <ostream>

namespace menumaker::app {

// "--make SIDE": the side's menu file in `directory`, from the side's settings file there,
// checked and replaced as "Make  .mnu file" does; nothing else is written. The exit status:
// 0, or 2 with a line on `err` when the settings cannot be read or the menu file cannot be
// written.
int MakeMenuFileOfSide(Side side, const std::filesystem::path &directory, std::ostream &err);

} // namespace menumaker::app
