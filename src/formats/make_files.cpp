#include "formats/make_files.h"

#include "formats/menu_file.h"
#include "formats/settings_file.h"

namespace menumaker {

Status MakeMenuAndSettingsFiles(const MenuTable &table, const std::filesystem::path &directory,
                                const CodePage &codePage)
{
    if (Result<std::string> menu = BuildMenuFile(table, codePage); !menu.ok())
        return menu.status();
    if (Result<std::string> settings = BuildSettingsFile(table, codePage); !settings.ok())
        return settings.status();
    if (Status status = WriteMenuFile(table, directory, codePage); !status.ok())
        return status;
    return SaveSettings(table, directory, codePage);
}

} // namespace menumaker
