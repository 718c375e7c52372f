#include "base/error_words.h"

namespace menumaker {

// The system's error codes are errno values here.
std::string ErrorWords(const std::error_code &error)
{
    return error.message();
}

} // namespace menumaker
