#include "base/error_words.h"
#include "formats/file_lock.h"

#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <windows.h>

namespace menumaker {

namespace {

constexpr std::chrono::milliseconds kRetryEvery{20};

} // namespace

Result<FileLock> FileLock::acquire(const std::filesystem::path &lockFile,
                                   std::chrono::milliseconds wait, const Status &busy)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        // The file goes when its last handle closes; one whose holder let go but that is not
        // gone yet cannot be opened, and counts as held.
        const HANDLE file =
            CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        DWORD code = GetLastError();
        if (file != INVALID_HANDLE_VALUE) {
            FileLock lock(reinterpret_cast<std::intptr_t>(file), lockFile);
            OVERLAPPED whole{};
            if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                           &whole))
                return lock;
            code = GetLastError();
        }
        if (code != ERROR_LOCK_VIOLATION && code != ERROR_IO_PENDING &&
            code != ERROR_ACCESS_DENIED && code != ERROR_SHARING_VIOLATION)
            return Status::failure(
                ErrorWords(std::error_code(static_cast<int>(code), std::system_category())));
        if (std::chrono::steady_clock::now() >= deadline)
            return busy;
        std::this_thread::sleep_for(kRetryEvery);
    }
}

FileLock::FileLock(FileLock &&other) noexcept
    : handle_(std::exchange(other.handle_, -1)), path_(std::move(other.path_))
{}

FileLock &FileLock::operator=(FileLock &&other) noexcept
{
    if (this != &other) {
        release();
        handle_ = std::exchange(other.handle_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

FileLock::~FileLock()
{
    release();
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
