#pragma once

#include "formats/code_page.h"
#include "formats/status.h"
#include "model/menu_table.h"

#include <filesystem>

namespace menumaker {

// "Make  .mnu file": the side's menu file and settings file in `directory`. Both are checked
// before either is touched.
Status MakeMenuAndSettingsFiles(const MenuTable &table, const std::filesystem::path &directory,
                                const CodePage &codePage = ActiveCodePage());

} // namespace menumaker
