#pragma once

#include "base/result.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>

namespace menumaker {

// An advisory lock on a lock file, held while the object lives: programs that take the same
// lock before they write one set of files do not write them at once. The lock file is there
// while the lock is held; the lock ends with the object, or with the process, which may leave
// the file behind, holding nothing.
class FileLock
{
public:
    // Waits up to `wait` for a lock another holder has. Refused with the system's reason
    // ("Permission denied") when the lock file cannot be made or opened; `busy` is the refusal when
    // the wait ran out.
    static Result<FileLock> acquire(const std::filesystem::path &lockFile,
                                    std::chrono::milliseconds wait, const Status &busy);

    FileLock(FileLock &&other) noexcept;
    FileLock &operator=(FileLock &&other) noexcept;
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;
    ~FileLock();

private:
    FileLock(std::intptr_t handle, std::filesystem::path path)
        : handle_(handle), path_(std::move(path))
    {}
    // One attempt, without waiting: the lock, nothing while another holder has it, or the
    // system's reason why it cannot be had.
    static Result<std::optional<FileLock>> tryOnce(const std::filesystem::path &lockFile);
    void release();

    std::intptr_t handle_ = -1;
    std::filesystem::path path_; // removed on release; empty while not held
};

} // namespace menumaker
