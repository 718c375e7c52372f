/*
 * Carries out the descriptor calls with POSIX functions and turns their -1 and errno into plain
 * return values, so callers need not read errno. Opening, reading and writing start again when a
 * signal interrupts them. The kind of a file comes from its mode bits, whether it is asked for by
 * descriptor or by path.
 */
#include "formats/file_descriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace menumaker::descriptor {

namespace {

Kind KindFrom(const struct stat &information)
{
    if (S_ISREG(information.st_mode))
        return {};
    if (S_ISDIR(information.st_mode))
        return {0, "a folder"};
    if (S_ISFIFO(information.st_mode))
        return {0, "a pipe (FIFO)"};
    if (S_ISSOCK(information.st_mode))
        return {0, "a socket"};
    // What is left after the tests above, such as a character or block device.
    return {0, "a device"};
}

} // namespace

int CreateNew(const fs::path &path, fs::perms permissions)
{
    for (;;) {
        // O_EXCL makes the test for an existing name and the creation one step, so two programs
        // cannot both make the file. The process's umask still takes its bits out of
        // `permissions`.
        const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                      static_cast<mode_t>(permissions));
        if (descriptor >= 0 || errno != EINTR)
            return descriptor >= 0 ? descriptor : -errno;
    }
}

// O_NONBLOCK lets a FIFO open without a writer; the descriptor is checked to be a plain file
// before anything is read from it.
int OpenForReading(const fs::path &path)
{
    for (;;) {
        const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (descriptor >= 0 || errno != EINTR)
            return descriptor >= 0 ? descriptor : -errno;
    }
}

std::ptrdiff_t Read(int descriptor, char *buffer, std::size_t capacity)
{
    for (;;) {
        const ssize_t read = ::read(descriptor, buffer, capacity);
        if (read >= 0)
            return static_cast<std::ptrdiff_t>(read);
        if (errno != EINTR)
            return -errno;
    }
}

int WriteAll(int descriptor, std::string_view bytes)
{
    // A write may take only part of the bytes: if 4 of 10 are taken, the next round offers the
    // remaining 6.
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int FlushToDisk(int descriptor)
{
    return ::fsync(descriptor) == 0 ? 0 : errno;
}

int Close(int descriptor)
{
    // Not repeated after EINTR: Linux has released the descriptor by then, and a second close
    // could hit one that another thread has just opened.
    return ::close(descriptor) == 0 ? 0 : errno;
}

Kind KindOf(int descriptor)
{
    struct stat information
    {};
    if (::fstat(descriptor, &information) != 0)
        return {errno, std::nullopt};
    return KindFrom(information);
}

Kind KindAt(const fs::path &path)
{
    struct stat information
    {};
    // stat() follows symbolic links, so the answer is about the file a link leads to.
    if (::stat(path.c_str(), &information) != 0)
        return {errno, std::nullopt};
    return KindFrom(information);
}

int ProcessId()
{
    return static_cast<int>(::getpid());
}

} // namespace menumaker::descriptor
