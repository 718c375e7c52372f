#pragma once

#include <array>

namespace menumaker::ui {

// The file-type options over the file list: each one's caption and the pattern it lists.
struct FileKind
{
    const char *caption;
    const char *pattern;
};

inline constexpr std::array<FileKind, 4> kFileKinds{
    {{".BMP", "*.BMP"}, {".JPG", "*.JPG"}, {".GIF", "*.GIF"}, {"All", "*.*"}}};

} // namespace menumaker::ui
