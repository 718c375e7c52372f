#pragma once

#include <QString>
#include <filesystem>

namespace menumaker::ui {

// A file or folder name from Qt as the core's file functions take it: on Windows the wide
// name with the system's own separators, elsewhere the bytes Qt itself hands the system.
std::filesystem::path FileSystemPath(const QString &name);

// The working folder, as FileSystemPath gives it.
std::filesystem::path WorkingFolder();

} // namespace menumaker::ui
