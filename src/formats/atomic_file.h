#pragma once

#include "formats/status.h"

#include <filesystem>
#include <string_view>

namespace menumaker {

// Replaces the file at `target` with `bytes`: they go to a temporary file in the same
// directory, which is flushed to disk and renamed over the target only when complete. On
// failure the earlier file is untouched and no temporary is left behind.
Status WriteFileAtomically(const std::filesystem::path &target, std::string_view bytes);

} // namespace menumaker
