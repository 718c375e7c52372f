#pragma once

#include "base/result.h"

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace menumaker {

// A plain file open for reading. Opening never waits: a FIFO, a device, a socket or a folder
// in the file's place, also at the end of a symbolic link, is refused with a message, and so
// is a link that leads nowhere.
class PlainFileReader
{
public:
    // `kind` names what the file should be in the messages ("settings file"); `missingHint`
    // follows the message for a file that is not there.
    static Result<PlainFileReader> open(const std::filesystem::path &name, std::string_view kind,
                                        std::string_view missingHint = {});

    PlainFileReader(PlainFileReader &&other) noexcept;
    PlainFileReader &operator=(PlainFileReader &&other) noexcept;
    PlainFileReader(const PlainFileReader &) = delete;
    PlainFileReader &operator=(const PlainFileReader &) = delete;
    ~PlainFileReader();

    // Up to `capacity` bytes into `buffer`: how many, 0 at the end, or minus an errno value.
    std::ptrdiff_t read(char *buffer, std::size_t capacity);

private:
    explicit PlainFileReader(int descriptor) : descriptor_(descriptor) {}

    int descriptor_ = -1;
};

} // namespace menumaker
