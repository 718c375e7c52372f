#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace menumaker {

// A single-byte code page: how the files hold text, one byte per character. Text inside the
// program is UTF-8.
class CodePage
{
public:
    virtual ~CodePage() = default;

    struct Encoded
    {
        std::string bytes;
        // The first character (as UTF-8) the code page has no byte for, or the first
        // malformed UTF-8 sequence; bytes is then incomplete.
        std::optional<std::string> unencodable;
        bool ok() const { return !unencodable.has_value(); }
    };

    virtual std::string name() const = 0;
    virtual Encoded encode(std::string_view utf8) const = 0;
    // Every byte decodes to a character; bytes the code page leaves undefined decode to the
    // control character of the same value.
    virtual std::string decode(std::string_view bytes) const = 0;
};

const CodePage &Windows1252();

// The system's active single-byte ANSI code page; Windows-1252 where the system has none.
const CodePage &ActiveCodePage();

} // namespace menumaker
