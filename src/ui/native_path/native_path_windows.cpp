#include "ui/native_path/native_path.h"

namespace menumaker::ui {

// Windows names are UTF-16 as QString is, lone surrogates included.
QString FromNativePath(const std::filesystem::path &path)
{
    return QString::fromStdWString(path.native());
}

std::filesystem::path ToNativePath(const QString &text)
{
    return std::filesystem::path(text.toStdWString());
}

} // namespace menumaker::ui
