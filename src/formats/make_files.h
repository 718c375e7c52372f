#pragma once

#include "base/result.h"
#include "formats/code_page.h"
#include "model/menu_table.h"

#include <filesystem>

namespace menumaker {

// "Make  .mnu file": the side's menu file and settings file in `directory`. Both are checked
// and written in full before either is replaced; when either cannot be written, neither
// changes.
Status MakeMenuAndSettingsFiles(const MenuTable &table, const std::filesystem::path &directory,
                                const CodePage &codePage = ActiveCodePage());

} // namespace menumaker
