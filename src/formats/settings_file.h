#pragma once

#include "base/result.h"
#include "formats/code_page.h"
#include "model/menu_table.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace menumaker {

// Splits text at CR LF or a lone CR; a lone LF stays in its line; a last line without an
// ending counts.
std::vector<std::string_view> SplitSettingsLines(std::string_view text);

// The bytes of the side's settings file (one line per field, CR LF), or why not.
// A settings file holds five lines for each of the side's rows (SideRows): 0-5, 6-7 on Axis
// only, then 8-10.
Result<std::string> BuildSettingsFile(const MenuTable &table,
                                      const CodePage &codePage = ActiveCodePage());

// The side's settings file name: "hangara.txt", "hangarb.txt" or "hangarg.txt".
std::filesystem::path SettingsFileName(Side side);

// Writes the side's settings file into `directory`.
Status SaveSettings(const MenuTable &table, const std::filesystem::path &directory,
                    const CodePage &codePage = ActiveCodePage());

// `table` with the five texts of each of its side's rows read from the side's settings file
// in `directory`; nothing else changes. Only the lines needed are read (ReadSettingsLines:
// code page, or UTF-8 / UTF-16 after a byte-order mark; bounded). A missing or short file, one
// that is no plain file (a FIFO, a device, a socket, a folder), a link that leads nowhere and
// text that is no settings file give no table, with a message naming the file and the line.
Result<MenuTable> LoadSettings(const MenuTable &table, const std::filesystem::path &directory,
                               const CodePage &codePage = ActiveCodePage());

} // namespace menumaker
