#pragma once

#include "base/result.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace menumaker {

// The bytes of the ordinary file at `path`, at most `maxSize` of them. A folder, a device or
// a pipe is refused without waiting on it, and so is a file longer than `maxSize`; `kind`
// names what the file should be in those messages ("menu file").
Result<std::string> ReadRegularFile(const std::filesystem::path &path, std::size_t maxSize,
                                    std::string_view kind);

} // namespace menumaker
