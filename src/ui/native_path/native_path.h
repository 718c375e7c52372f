#pragma once

#include <QString>
#include <filesystem>

namespace menumaker::ui {

// A file name as Qt's strings carry it and back, without loss: every name the system gives
// comes back byte for byte (or unit for unit on Windows), also one that is no valid text in
// the system's encoding. On Linux a byte that is no part of valid UTF-8 travels as the lone
// surrogate U+DC80 + byte. Use these, not Qt's own conversions, wherever a name goes to or
// comes from the system.
QString FromNativePath(const std::filesystem::path &path);
std::filesystem::path ToNativePath(const QString &text);

// The process's working directory as the system names it ("." when it cannot say).
std::filesystem::path CurrentFolder();

} // namespace menumaker::ui
