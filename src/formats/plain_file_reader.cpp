#include "formats/plain_file_reader.h"

#include "formats/file_system_error.h"
#include "formats/link_chain.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <utility>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace menumaker {

namespace {

#ifdef _WIN32
using FileInformation = struct _stat64;
int OpenWithoutWaiting(const fs::path &path)
{
    return _wopen(path.c_str(), _O_RDONLY | _O_BINARY);
}
int Information(int descriptor, FileInformation &information)
{
    return _fstat64(descriptor, &information);
}
int CloseDescriptor(int descriptor)
{
    return _close(descriptor);
}
bool IsPlainFile(const FileInformation &information)
{
    return (information.st_mode & _S_IFMT) == _S_IFREG;
}
const char *KindOf(const FileInformation &information)
{
    return (information.st_mode & _S_IFMT) == _S_IFDIR ? "a folder" : "a device";
}
#else
using FileInformation = struct stat;
// O_NONBLOCK lets a FIFO open without a writer; the descriptor is checked to be a plain file
// before anything is read from it.
int OpenWithoutWaiting(const fs::path &path)
{
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}
int Information(int descriptor, FileInformation &information)
{
    return ::fstat(descriptor, &information);
}
int CloseDescriptor(int descriptor)
{
    return ::close(descriptor);
}
bool IsPlainFile(const FileInformation &information)
{
    return S_ISREG(information.st_mode);
}
const char *KindOf(const FileInformation &information)
{
    if (S_ISDIR(information.st_mode))
        return "a folder";
    if (S_ISFIFO(information.st_mode))
        return "a pipe (FIFO)";
    if (S_ISSOCK(information.st_mode))
        return "a socket";
    return "a device";
}
#endif

std::string NotAPlainFile(const char *what, std::string_view kind, bool viaLink)
{
    return std::string(viaLink ? "it is a link to " : "it is ") + what + ", not a " +
           std::string(kind);
}

std::string OpenFailure(const fs::path &path, int code, bool viaLink, std::string_view kind,
                        std::string_view missingHint)
{
    if (code == ENOENT)
        return missingHint.empty() ? "there is no such file"
                                   : "there is no such file; " + std::string(missingHint);
#ifndef _WIN32
    // A socket cannot be opened at all; what is there says why.
    if (code == ENXIO || code == EOPNOTSUPP) {
        FileInformation information{};
        if (::stat(path.c_str(), &information) == 0)
            return NotAPlainFile(KindOf(information), kind, viaLink);
    }
#endif
    std::error_code ignored;
    if (code == EISDIR || fs::is_directory(path, ignored))
        return NotAPlainFile("a folder", kind, viaLink);
    if (code == ELOOP)
        return "it is a loop of links";
    return SystemReason(code);
}

} // namespace

Result<PlainFileReader> PlainFileReader::open(const fs::path &name, std::string_view kind,
                                              std::string_view missingHint)
{
    const Result<LinkTarget> followed = FollowLinks(name);
    if (!followed)
        return Status::failure(CannotRead(name, followed.message()));
    const LinkTarget &link = followed.value();
    const int descriptor = OpenWithoutWaiting(link.path);
    if (descriptor < 0)
        return Status::failure(
            CannotRead(name, OpenFailure(link.path, errno, link.viaLink, kind, missingHint)));
    PlainFileReader reader(descriptor);
    FileInformation information{};
    if (Information(descriptor, information) != 0)
        return Status::failure(CannotRead(name, SystemReason(errno)));
    if (!IsPlainFile(information))
        return Status::failure(
            CannotRead(name, NotAPlainFile(KindOf(information), kind, link.viaLink)));
    return reader;
}

PlainFileReader::PlainFileReader(PlainFileReader &&other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1))
{}

PlainFileReader &PlainFileReader::operator=(PlainFileReader &&other) noexcept
{
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

PlainFileReader::~PlainFileReader()
{
    if (descriptor_ >= 0)
        CloseDescriptor(descriptor_);
}

std::ptrdiff_t PlainFileReader::read(char *buffer, std::size_t capacity)
{
    for (;;) {
#ifdef _WIN32
        const int read = _read(descriptor_, buffer, static_cast<unsigned>(capacity));
#else
        const ssize_t read = ::read(descriptor_, buffer, capacity);
#endif
        if (read >= 0)
            return static_cast<std::ptrdiff_t>(read);
        if (errno != EINTR)
            return -errno;
    }
}

} // namespace menumaker
