#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace menumaker {

// Walks UTF-8 text one encoded character at a time. A malformed byte comes back as a
// sequence of its own, which DecodeUtf8Sequence rejects.
class Utf8Reader
{
public:
    explicit Utf8Reader(std::string_view text) : text_(text) {}
    bool atEnd() const { return position_ >= text_.size(); }
    std::string_view nextSequence();

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

// The character one sequence encodes, or nothing when it is malformed, overlong, a
// surrogate or beyond U+10FFFF.
std::optional<char32_t> DecodeUtf8Sequence(std::string_view sequence);

void AppendUtf8(std::string &text, char32_t c);

} // namespace menumaker
