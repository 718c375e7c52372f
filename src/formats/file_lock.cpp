/*
 * Holds the parts of the lock that do not depend on the system: waiting for it by repeated
 * attempts, and handing it from one object to another so that a single owner releases it.
 */
#include "formats/file_lock.h"

#include <thread>
#include <utility>

namespace menumaker {

namespace {

constexpr std::chrono::milliseconds kRetryEvery{20};

} // namespace

Result<FileLock> FileLock::acquire(const std::filesystem::path &lockFile,
                                   std::chrono::milliseconds wait, const Status &busy)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        Result<std::optional<FileLock>> attempt = tryOnce(lockFile);
        if (!attempt)
            return attempt.status();
        if (attempt.value())
            return std::move(*attempt.value());
        // Tested after an attempt, so a wait of zero still makes one. With 50 ms, attempts come at
        // about 0, 20, 40 and 60 ms, and the last ends the wait.
        if (std::chrono::steady_clock::now() >= deadline)
            return busy;
        std::this_thread::sleep_for(kRetryEvery);
    }
}

FileLock::FileLock(FileLock &&other) noexcept
    : handle_(std::exchange(other.handle_, -1)), path_(std::move(other.path_))
{
    // A moved path may keep its text; cleared, it matches the rule that it is empty while no lock
    // is held.
    other.path_.clear();
}

FileLock &FileLock::operator=(FileLock &&other) noexcept
{
    if (this != &other) {
        // The lock held so far has to go first, or its handle would be overwritten and never
        // closed.
        release();
        handle_ = std::exchange(other.handle_, -1);
        path_ = std::move(other.path_);
        other.path_.clear();
    }
    return *this;
}

FileLock::~FileLock()
{
    release();
}

} // namespace menumaker
