/*
 * Carries out the descriptor calls with the C runtime of Windows, returning errno values in place
 * of its -1 results. Paths go in as wide strings, and files are opened in binary mode so that
 * their bytes pass unchanged. The kind of a file is read from its mode bits, by descriptor or by
 * path.
 */
#include "formats/file_descriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace menumaker::descriptor {

namespace {

Kind KindFrom(const struct _stat64 &information)
{
    if ((information.st_mode & _S_IFMT) == _S_IFREG)
        return {};
    if ((information.st_mode & _S_IFMT) == _S_IFDIR)
        return {0, "a folder"};
    // Only plain files and folders are told apart here, so a pipe is called a device too.
    return {0, "a device"};
}

} // namespace

// Windows has no permissions to carry over but read-only, and a read-only target is refused
// before a new file is made for it.
int CreateNew(const fs::path &path, fs::perms)
{
    // Without _O_BINARY the runtime would write each "\n" byte as "\r\n" and change the file's
    // contents. _O_EXCL makes the call fail when the name is taken.
    const int descriptor =
        _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    return descriptor >= 0 ? descriptor : -errno;
}

int OpenForReading(const fs::path &path)
{
    // In text mode the runtime would turn "\r\n" into "\n" and take a Ctrl-Z byte for the end of
    // the file.
    const int descriptor = _wopen(path.c_str(), _O_RDONLY | _O_BINARY);
    return descriptor >= 0 ? descriptor : -errno;
}

std::ptrdiff_t Read(int descriptor, char *buffer, std::size_t capacity)
{
    const int read = _read(descriptor, buffer, static_cast<unsigned>(capacity));
    return read >= 0 ? static_cast<std::ptrdiff_t>(read) : -errno;
}

int WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const int written = _write(descriptor, bytes.data(), static_cast<unsigned>(bytes.size()));
        if (written < 0)
            return errno;
        // Drops what was taken, so that a partial write goes on from the first byte not yet
        // written.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int FlushToDisk(int descriptor)
{
    return _commit(descriptor) == 0 ? 0 : errno;
}

int Close(int descriptor)
{
    return _close(descriptor) == 0 ? 0 : errno;
}

Kind KindOf(int descriptor)
{
    struct _stat64 information
    {};
    if (_fstat64(descriptor, &information) != 0)
        return {errno, std::nullopt};
    return KindFrom(information);
}

Kind KindAt(const fs::path &path)
{
    struct _stat64 information
    {};
    if (_wstat64(path.c_str(), &information) != 0)
        return {errno, std::nullopt};
    return KindFrom(information);
}

int ProcessId()
{
    return _getpid();
}

} // namespace menumaker::descriptor
