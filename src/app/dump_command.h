#pragma once

#include <filesystem>
#include <ostream>

namespace menumaker::app {

// "--dump FILE": the menu file's picture name on the first line, then a line per entry in
// file order: the row number (from 1), the caption, L, T, W and H, separated by tabs, in
// UTF-8. A file that is refused, or whose side cannot be told, gets a line on `err`. The exit
// status: 0, or 2 when refused.
int DumpMenuFile(const std::filesystem::path &file, std::ostream &out, std::ostream &err);

} // namespace menumaker::app
