#pragma once

#include <ostream>
#include <string_view>

namespace menumaker::app {

inline constexpr int kExitSuccess = 0;
// The mode ran, but not everything it looked for was there.
inline constexpr int kExitSomeNotFound = 1;
// A file or an argument refused: the program said why on one line.
inline constexpr int kExitRefused = 2;

// Says why on one line of `err`, after the program's name, and gives kExitRefused.
int Refuse(std::ostream &err, std::string_view message);

} // namespace menumaker::app
