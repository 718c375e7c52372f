#pragma once

#include "base/result.h"
#include "formats/file_lock.h"
#include "model/side.h"

#include <filesystem>
#include <vector>

namespace menumaker {

// How long a writer of a side's files waits for another to finish.
inline constexpr std::chrono::milliseconds kPairLockWait{2000};

// The lock file of a side's menu and settings file in `directory`: "hangarg.lock".
std::filesystem::path PairLockFileName(Side side);

// The advisory lock every writer of the side's two files in `directory` holds while it writes
// either. Refused, naming both files, when another program holds it longer than `wait`.
Result<FileLock> LockPair(const std::filesystem::path &directory, Side side,
                          std::chrono::milliseconds wait = kPairLockWait);

// The temporary files that replacing the side's menu or settings file in `directory` made and
// left behind (a program killed while it wrote them, or between putting the two in place), at
// the end of any links; nothing else.
std::vector<std::filesystem::path> LeftoverTemporaries(const std::filesystem::path &directory,
                                                       Side side);

// What a leftover of the pair says: that an earlier Make was cut short, and its files may hold
// different tables.
std::string InterruptedMakeMessage(const std::vector<std::filesystem::path> &leftovers);

} // namespace menumaker
