#include "base/error_words.h"
#include "formats/file_lock.h"

#include <string>
#include <system_error>
#include <utility>
#include <windows.h>

namespace menumaker {

Result<std::optional<FileLock>> FileLock::tryOnce(const std::filesystem::path &lockFile)
{
    // The file goes when its last handle closes; one whose holder let go but that is not
    // gone yet cannot be opened, and counts as held.
    const HANDLE file =
        CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    DWORD code = GetLastError();
    if (file != INVALID_HANDLE_VALUE) {
        FileLock lock(reinterpret_cast<std::intptr_t>(file), lockFile);
        OVERLAPPED whole{};
        if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole))
            return std::optional<FileLock>(std::move(lock));
        code = GetLastError();
    }
    if (code != ERROR_LOCK_VIOLATION && code != ERROR_IO_PENDING && code != ERROR_ACCESS_DENIED &&
        code != ERROR_SHARING_VIOLATION)
        return Status::failure(
            ErrorWords(std::error_code(static_cast<int>(code), std::system_category())));
    return std::optional<FileLock>();
}

void FileLock::release()
{
    if (handle_ == -1)
        return;
    // Closing the handle ends its lock and removes the file.
    CloseHandle(reinterpret_cast<HANDLE>(handle_));
    handle_ = -1;
}

} // namespace menumaker
