#include "ui/native_path/native_path.h"

namespace menumaker::ui {

// Windows names are UTF-16 as QString is, lone surrogates included.
QString FromNativePath(const std::filesystem::path &path)
{
    return QString::fromStdWString(path.native());
}

std::filesystem::path ToNativePath(const QString &text)
{
    // With the system's own separators, as messages name the file.
    return std::filesystem::path(text.toStdWString()).make_preferred();
}

} // namespace menumaker::ui
