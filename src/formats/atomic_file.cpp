#include "formats/atomic_file.h"

#include "formats/file_system_error.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#define MENUMAKER_GETPID _getpid
#else
#include <fcntl.h>
#include <unistd.h>
#define MENUMAKER_GETPID getpid
#endif

namespace fs = std::filesystem;

namespace menumaker {

namespace {

fs::path TemporaryNameFor(const fs::path &target, int attempt)
{
    static std::atomic<unsigned> counter{0};
    fs::path name = target;
    name += ".tmp-" + std::to_string(MENUMAKER_GETPID()) + "-" + std::to_string(counter++) + "-" +
            std::to_string(attempt);
    return name;
}

// A file opened for writing that is removed again unless committed.
class TemporaryFile
{
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;
    ~TemporaryFile()
    {
        close();
        if (!path_.empty() && !committed_) {
            std::error_code ignored;
            fs::remove(path_, ignored);
        }
    }

    // Creates a file of a name nobody else has; errno on failure. Windows has no
    // permissions to carry over but read-only, and a read-only target is refused before.
    int create(const fs::path &target, [[maybe_unused]] fs::perms permissions)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const fs::path candidate = TemporaryNameFor(target, attempt);
#ifdef _WIN32
            fd_ = _wopen(candidate.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                         _S_IREAD | _S_IWRITE);
#else
            fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                         static_cast<mode_t>(permissions));
#endif
            if (fd_ >= 0) {
                path_ = candidate;
                return 0;
            }
            if (errno != EEXIST)
                return errno;
        }
        return EEXIST;
    }

    int write(std::string_view bytes)
    {
        while (!bytes.empty()) {
#ifdef _WIN32
            const auto written = _write(fd_, bytes.data(), static_cast<unsigned>(bytes.size()));
#else
            const auto written = ::write(fd_, bytes.data(), bytes.size());
#endif
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return 0;
    }

    int flushAndClose()
    {
#ifdef _WIN32
        if (_commit(fd_) != 0)
            return errno;
#else
        if (::fsync(fd_) != 0)
            return errno;
#endif
        return close();
    }

    const fs::path &path() const
    {
        return path_;
    }
    void commit()
    {
        committed_ = true;
    }

private:
    int close()
    {
        if (fd_ < 0)
            return 0;
#ifdef _WIN32
        const int result = _close(fd_);
#else
        const int result = ::close(fd_);
#endif
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

    fs::path path_;
    int fd_ = -1;
    bool committed_ = false;
};

} // namespace

Status WriteFileAtomically(const fs::path &target, std::string_view bytes)
{
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    fs::perms permissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::group_write | fs::perms::others_read |
                            fs::perms::others_write;
    if (fs::is_directory(status))
        return Status::Error(CannotWrite(target, "a folder of that name is in the way"));
    if (fs::exists(status)) {
        if ((status.permissions() & fs::perms::owner_write) == fs::perms::none)
            return Status::Error(CannotWrite(target, "the file is read-only"));
        permissions = status.permissions();
    }

    TemporaryFile temporary;
    if (const int code = temporary.create(target, permissions))
        return Status::Error(CannotWrite(target, SystemReason(code)));
    if (const int code = temporary.write(bytes))
        return Status::Error(CannotWrite(target, SystemReason(code)));
    if (const int code = temporary.flushAndClose())
        return Status::Error(CannotWrite(target, SystemReason(code)));

    fs::rename(temporary.path(), target, error);
    if (error)
        return Status::Error(CannotWrite(target, error.message()));
    temporary.commit();
    return Status::Ok();
}

} // namespace menumaker
