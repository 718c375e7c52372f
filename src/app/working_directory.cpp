#include "app/working_directory.h"

#include <QDir>
#include <QFileInfo>

namespace menumaker::app {

Status EnterWorkingDirectory(const QString &directory)
{
    const QFileInfo folder(directory);
    const auto refuse = [&directory](const char *reason) {
        return Status::Error("Cannot work in \"" + directory.toStdString() + "\": " + reason + ".");
    };
    if (!folder.exists())
        return refuse("there is no such folder");
    if (!folder.isDir())
        return refuse("it is not a folder");
    if (!folder.isReadable())
        return refuse("the folder cannot be read");
    if (!QDir::setCurrent(directory))
        return refuse("the folder cannot be entered");
    return Status::Ok();
}

} // namespace menumaker::app
