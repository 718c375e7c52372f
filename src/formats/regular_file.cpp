#include "formats/regular_file.h"

#include "formats/file_system_error.h"

#include <cerrno>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace menumaker {

namespace {

#ifdef _WIN32
using FileStatus = struct _stat64;
int OpenForReading(const fs::path &path)
{
    return _wopen(path.c_str(), _O_RDONLY | _O_BINARY);
}
int StatusOf(int fd, FileStatus &status)
{
    return _fstat64(fd, &status);
}
bool IsRegular(const FileStatus &status)
{
    return (status.st_mode & _S_IFMT) == _S_IFREG;
}
bool IsFolder(const FileStatus &status)
{
    return (status.st_mode & _S_IFMT) == _S_IFDIR;
}
long long ReadSome(int fd, char *buffer, std::size_t size)
{
    return _read(fd, buffer, static_cast<unsigned>(size));
}
int CloseFile(int fd)
{
    return _close(fd);
}
#else
using FileStatus = struct stat;
// Non-blocking, so that a pipe without a writer does not hold the open up.
int OpenForReading(const fs::path &path)
{
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}
int StatusOf(int fd, FileStatus &status)
{
    return ::fstat(fd, &status);
}
bool IsRegular(const FileStatus &status)
{
    return S_ISREG(status.st_mode);
}
bool IsFolder(const FileStatus &status)
{
    return S_ISDIR(status.st_mode);
}
long long ReadSome(int fd, char *buffer, std::size_t size)
{
    return ::read(fd, buffer, size);
}
int CloseFile(int fd)
{
    return ::close(fd);
}
#endif

class OpenFile
{
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;
    ~OpenFile()
    {
        if (fd_ >= 0)
            CloseFile(fd_);
    }
    int fd() const { return fd_; }

private:
    int fd_;
};

std::string OpenFailure(int code)
{
    if (code == ENOENT)
        return "there is no such file";
    return SystemReason(code);
}

} // namespace

Result<std::string> ReadRegularFile(const fs::path &path, std::size_t maxSize,
                                    std::string_view kind)
{
    std::error_code ignored;
    if (fs::is_directory(path, ignored))
        return Status::Error(CannotRead(path, "it is a folder, not a " + std::string(kind)));
    const OpenFile file(OpenForReading(path));
    if (file.fd() < 0)
        return Status::Error(CannotRead(path, OpenFailure(errno)));
    FileStatus status{};
    if (StatusOf(file.fd(), status) != 0)
        return Status::Error(CannotRead(path, SystemReason(errno)));
    if (IsFolder(status))
        return Status::Error(CannotRead(path, "it is a folder, not a " + std::string(kind)));
    if (!IsRegular(status))
        return Status::Error(
            CannotRead(path, "it is a device or a pipe, not a " + std::string(kind)));

    // One byte more than allowed tells a file that is too long, also one that grows.
    std::string bytes(maxSize + 1, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const long long got = ReadSome(file.fd(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return Status::Error(CannotRead(path, SystemReason(errno)));
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > maxSize)
        return Status::Error(CannotRead(path, "it is longer than any " + std::string(kind) +
                                                  " (at most " + std::to_string(maxSize) +
                                                  " bytes)"));
    bytes.resize(filled);
    return bytes;
}

} // namespace menumaker
