/*
 * Reads a whole file into memory, up to a limit, through a PlainFileReader that refuses whatever
 * is not a plain file.
 */
#include "formats/regular_file.h"

#include "formats/file_system_error.h"
#include "formats/plain_file_reader.h"

namespace fs = std::filesystem;

namespace menumaker {

Result<std::string> ReadRegularFile(const fs::path &path, std::size_t maxSize,
                                    std::string_view kind)
{
    Result<PlainFileReader> opened = PlainFileReader::open(path, kind);
    if (!opened.ok())
        return opened.status();
    PlainFileReader file = std::move(opened).value();

    // One byte more than allowed tells a file that is too long, also one that grows.
    std::string bytes(maxSize + 1, '\0');
    std::size_t filled = 0;
    // One read may return fewer bytes than asked for, so reading goes on until the end or a full
    // buffer. With a limit of 100 the buffer holds 101 bytes: filled is 100 for the longest file
    // accepted and 101 for one that is too long.
    while (filled < bytes.size()) {
        const std::ptrdiff_t got = file.read(bytes.data() + filled, bytes.size() - filled);
        if (got < 0)
            return Status::failure(CannotRead(path, SystemReason(static_cast<int>(-got))));
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > maxSize)
        return Status::failure(CannotRead(path, "it is longer than any " + std::string(kind) +
                                                    " (at most " + std::to_string(maxSize) +
                                                    " bytes)"));
    bytes.resize(filled);
    return bytes;
}

} // namespace menumaker
