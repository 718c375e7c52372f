#pragma once

#include <filesystem>
#include <ostream>

namespace menumaker::app {

// "--dump FILE": the menu file's picture name on the first line, then a line per entry in
// file order: the row number (from 1), the caption, L, T, W and H, separated by tabs, in
// UTF-8. In the picture name and the captions a backslash, line feed, carriage return and tab
// are written \\, \n, \r and \t, so that each entry stays one line of six fields. A file that is
// refused, or whose side cannot be told, gets a line on `err`. The exit status: 0, or 2 when
// refused.
int DumpMenuFile(const std::filesystem::path &file, std::ostream &out, std::ostream &err);

} // namespace menumaker::app
