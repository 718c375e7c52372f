#pragma once

#include <filesystem>
#include <string>

namespace menumaker {

// "path" in quotes, as messages name a file.
std::string Quoted(const std::filesystem::path &path);

std::string CannotWrite(const std::filesystem::path &path, const std::string &reason);
std::string CannotRead(const std::filesystem::path &path, const std::string &reason);

// The system's words for an errno value.
std::string SystemReason(int code);

} // namespace menumaker
