/*
 * Checks a folder step by step, then makes it the process's current directory; the first check
 * that fails ends the work with a message naming the folder.
 */
#include "app/working_directory.h"

#include "ui/native_path/native_path.h"

#include <filesystem>
#include <system_error>

namespace menumaker::app {

Status EnterWorkingDirectory(const QString &directory)
{
    namespace fs = std::filesystem;
    const fs::path folder = ui::ToNativePath(directory);
    const auto refuse = [&directory](const char *reason) {
        return Status::failure("Cannot work in \"" + directory.toStdString() + "\": " + reason +
                               ".");
    };
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    // A status that could not be determined has no type, and exists() counts that as absent too.
    if (!fs::exists(status))
        return refuse("there is no such folder");
    if (!fs::is_directory(status))
        return refuse("it is not a folder");
    // Opening a listing is the test, as a folder can exist and still refuse to be read.
    if (fs::directory_iterator(folder, error); error)
        return refuse("the folder cannot be read");
    if (fs::current_path(folder, error); error)
        return refuse("the folder cannot be entered");
    return Status::success();
}

} // namespace menumaker::app
