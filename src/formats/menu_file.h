#pragma once

#include "base/result.h"
#include "formats/code_page.h"
#include "model/menu_table.h"

#include <filesystem>
#include <string>

namespace menumaker {

// The longest text the menu file can hold: its length byte counts the terminating zero.
inline constexpr std::size_t kMaxMenuTextLength = 254;

// The bytes of the side's menu file, or why the table cannot be written.
Result<std::string> BuildMenuFile(const MenuTable &table,
                                  const CodePage &codePage = ActiveCodePage());

// The side's menu file name: "hangara.mnu", "hangarb.mnu" or "hangarg.mnu".
std::filesystem::path MenuFileName(Side side);

// Writes the side's menu file into `directory`. Nothing is touched when the table cannot be
// written.
Status WriteMenuFile(const MenuTable &table, const std::filesystem::path &directory,
                     const CodePage &codePage = ActiveCodePage());

} // namespace menumaker
