#include "formats/file_lock.h"
#include "formats/file_system_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace menumaker {

Result<std::optional<FileLock>> FileLock::tryOnce(const std::filesystem::path &lockFile)
{
    for (;;) {
        const int descriptor =
            ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (descriptor < 0)
            return Status::failure(SystemReason(errno));
        FileLock lock(descriptor, lockFile);
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            // The holder before removes the file as it lets go: a lock on a file no longer
            // under that name holds nothing, and the file now under it is tried at once.
            struct stat opened
            {
            }, named{};
            if (::fstat(descriptor, &opened) == 0 && ::stat(lockFile.c_str(), &named) == 0 &&
                opened.st_dev == named.st_dev && opened.st_ino == named.st_ino)
                return std::optional<FileLock>(std::move(lock));
            lock.path_.clear();
            continue;
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            return Status::failure(SystemReason(errno));
        lock.path_.clear();
        return std::optional<FileLock>();
    }
}

void FileLock::release()
{
    if (handle_ < 0)
        return;
    // Removed while still held, so that no one waits on a file that is gone; closing the only
    // descriptor of the open file ends its lock.
    if (!path_.empty())
        ::unlink(path_.c_str());
    ::close(static_cast<int>(handle_));
    handle_ = -1;
}

} // namespace menumaker
