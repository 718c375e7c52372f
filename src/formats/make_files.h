#pragma once

#include "base/result.h"
#include "formats/code_page.h"
#include "model/menu_table.h"

#include <filesystem>
#include <vector>

namespace menumaker {

// What a Make found that had gone wrong before it: the temporary files an earlier Make of the
// same pair left behind, which it removed.
struct MadeFiles
{
    std::vector<std::filesystem::path> leftoversRemoved;
};

// "Make  .mnu file": the side's menu file and settings file in `directory`. Both are checked
// and written in full before either is replaced; when either cannot be written, neither
// changes. It holds the pair's lock (LockPair) meanwhile, and first removes what an earlier
// Make of the pair left (LeftoverTemporaries).
Result<MadeFiles> MakeMenuAndSettingsFiles(const MenuTable &table,
                                           const std::filesystem::path &directory,
                                           const CodePage &codePage = ActiveCodePage());

} // namespace menumaker
