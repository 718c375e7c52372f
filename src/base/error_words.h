#pragma once

#include <string>
#include <system_error>

namespace menumaker {

// The words for an error from the table its own category names, in UTF-8, without a full
// stop: the C library's for errno values; the system's own for Windows error codes, which
// share their numbers with errno values that mean something else.
std::string ErrorWords(const std::error_code &error);

} // namespace menumaker
