/*
 * Turns one side's settings file into its menu file and gives the outcome as an exit status.
 */
#include "app/make_command.h"

#include "app/exit_status.h"
#include "formats/file_pair.h"
#include "formats/menu_file.h"
#include "formats/settings_file.h"
#include "model/editor_model.h"

namespace menumaker::app {

int MakeMenuFileOfSide(Side side, const std::filesystem::path &directory, std::ostream &err)
{
    EditorModel model;
    model.SelectSide(side);
    const Result<MenuTable> loaded = LoadSettings(model.table(), directory);
    if (!loaded.ok())
        return Refuse(err, loaded.message());
    // Reached only with settings that loaded, so a failed load returns before the menu file is
    // touched.
    if (const Status written = WriteMenuFile(loaded.value(), directory); !written.ok())
        return Refuse(err, written.message());
    // Leftovers add a warning but keep the success status, as the menu file is written by now.
    if (const auto leftovers = LeftoverTemporaries(directory, side); !leftovers.empty())
        err << "menumaker: " << InterruptedMakeMessage(leftovers) << '\n';
    return kExitSuccess;
}

} // namespace menumaker::app
