/*
 * Words file errors for messages, with paths as quoted UTF-8.
 */
#include "formats/file_system_error.h"

#include <system_error>

namespace menumaker {

std::string Quoted(const std::filesystem::path &path)
{
    // u8string() gives UTF-8 whatever the system's own path encoding is; the copy only changes the
    // character type.
    const std::u8string utf8 = path.u8string();
    return "\"" + std::string(utf8.begin(), utf8.end()) + "\"";
}

std::string CannotWrite(const std::filesystem::path &path, const std::string &reason)
{
    return "Cannot write " + Quoted(path) + ": " + reason + ".";
}

std::string CannotRead(const std::filesystem::path &path, const std::string &reason)
{
    return "Cannot read " + Quoted(path) + ": " + reason + ".";
}

std::string SystemReason(int code)
{
    // The generic category reads errno values; the system category would take them for Windows
    // error codes there.
    return std::generic_category().message(code);
}

} // namespace menumaker
