/*
 * Asks for the working directory through the overload that reports failure instead of throwing.
 */
#include "ui/native_path/native_path.h"

#include <system_error>

namespace menumaker::ui {

std::filesystem::path CurrentFolder()
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::current_path(error);
    return error ? std::filesystem::path(".") : folder;
}

} // namespace menumaker::ui
