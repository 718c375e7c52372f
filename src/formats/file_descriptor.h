#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

// The few calls on file descriptors that differ between the systems. Each returns what it
// made or read, or minus an errno value (a result of 0 or an errno value where it makes
// nothing); an interrupted call is made again.
namespace menumaker::descriptor {

// A new file of that name, for writing only; fails with EEXIST when the name is taken.
// `permissions` hold where the system has them (Windows has read-only alone).
int CreateNew(const std::filesystem::path &path, std::filesystem::perms permissions);
// The file for reading, without waiting for a writer when it is a FIFO.
int OpenForReading(const std::filesystem::path &path);
std::ptrdiff_t Read(int descriptor, char *buffer, std::size_t capacity);
// All of `bytes`: 0 or an errno value.
int WriteAll(int descriptor, std::string_view bytes);
// What is written reaches the disk before this returns: 0 or an errno value.
int FlushToDisk(int descriptor);
int Close(int descriptor);

// What the descriptor is open on: nothing for a plain file, else its kind in words ("a
// folder", "a pipe (FIFO)", ...); `error` holds an errno value when the system cannot tell.
struct Kind
{
    int error = 0;
    std::optional<std::string_view> notPlain;
};
Kind KindOf(int descriptor);
// What is at `path` when it could not be opened at all (a socket): as KindOf.
Kind KindAt(const std::filesystem::path &path);

int ProcessId();

} // namespace menumaker::descriptor
