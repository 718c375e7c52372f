/*
 * Converts Qt names to std::filesystem::path, whose native characters are wide on Windows and
 * bytes elsewhere; WorkingFolder() sends Qt's current folder through the same conversion.
 */
#include "ui/file_path/file_path.h"

#include <QDir>
#include <QFile>

namespace menumaker::ui {

std::filesystem::path FileSystemPath(const QString &name)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(QDir::toNativeSeparators(name).toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(name).toStdString());
#endif
}

std::filesystem::path WorkingFolder()
{
    return FileSystemPath(QDir::currentPath());
}

} // namespace menumaker::ui
