#pragma once

#include "base/result.h"
#include "formats/code_page.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace menumaker {

// How much one line of a settings file may hold, and how far into the file the reader goes: a
// settings file of any side is a few kilobytes.
inline constexpr std::size_t kMaxSettingsLineBytes = 64 * 1024;
inline constexpr std::size_t kMaxSettingsReadBytes = 1024 * 1024;

// Fills `buffer` with up to `capacity` bytes of a file: how many, 0 at its end, or minus an
// errno value.
using ByteSource = std::function<std::ptrdiff_t(char *buffer, std::size_t capacity)>;

// A ByteSource over bytes in memory.
ByteSource BytesSource(std::string_view bytes);

// The first `count` lines of a settings file, as UTF-8; fewer when the file has fewer. Lines
// end as SplitSettingsLines has them. The text is in `codePage` unless it starts with the
// byte-order mark of UTF-8 or UTF-16 (either byte order), which is then its encoding; the mark
// is dropped. Only as much is read as the lines need. A line longer than
// kMaxSettingsLineBytes, lines beyond kMaxSettingsReadBytes, a NUL character and text that is
// not valid in its encoding are refused: the message is the reason, naming the line, in words
// that follow "Cannot read \"file\": ".
Result<std::vector<std::string>> ReadSettingsLines(const ByteSource &source, std::size_t count,
                                                   const CodePage &codePage);

} // namespace menumaker
