// Any bytes as a settings file read line by line: the result does not depend on how the file
// arrives (whole, or a few bytes at a time); every line read is valid UTF-8 without CR or NUL;
// and the lines are those of the text split at CR LF or a lone CR, in the code page, UTF-8 or
// UTF-16 as the byte-order mark says.
#include "formats/code_page.h"
#include "formats/settings_file.h"
#include "formats/settings_lines.h"
#include "formats/utf8.h"
#include "fuzz_require.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using namespace menumaker;

namespace {

// A source that hands out the bytes a few at a time, as a slow file might.
ByteSource Trickle(std::string_view bytes, std::size_t most)
{
    return [bytes, most, turn = std::size_t{0}](char *buffer, std::size_t capacity) mutable {
        const std::size_t size = std::min({capacity, bytes.size(), 1 + turn++ % most});
        if (size > 0)
            std::memcpy(buffer, bytes.data(), size);
        bytes.remove_prefix(size);
        return static_cast<std::ptrdiff_t>(size);
    };
}

void AppendUtf16(std::u16string &units, char32_t c)
{
    if (c < 0x10000) {
        units.push_back(static_cast<char16_t>(c));
        return;
    }
    c -= 0x10000;
    units.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    units.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
}

// The UTF-16 text of the bytes after the mark, with CR and LF as one byte each, so that
// SplitSettingsLines splits it as the reader splits the units.
std::string Utf16AsBytes(std::string_view bytes, bool bigEndian, std::u16string &units)
{
    std::string text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        const char16_t unit =
            static_cast<char16_t>(bigEndian ? (first << 8) | second : first | (second << 8));
        units.push_back(unit);
        text.push_back(unit == u'\r' ? '\r' : unit == u'\n' ? '\n' : 'x');
    }
    return text;
}

void CheckAgainstSplit(std::string_view bytes, const std::vector<std::string> &lines)
{
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        // Each line, back in UTF-16, is the units between the line ends.
        std::u16string units;
        const std::string shape = Utf16AsBytes(bytes.substr(2), bytes[0] == '\xFE', units);
        const std::vector<std::string_view> split = SplitSettingsLines(shape);
        FUZZ_REQUIRE(lines.size() <= split.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::u16string encoded;
            for (Utf8Reader reader(lines[i]); !reader.atEnd();)
                AppendUtf16(encoded, *DecodeUtf8Sequence(reader.nextSequence()));
            const std::size_t start = static_cast<std::size_t>(split[i].data() - shape.data());
            FUZZ_REQUIRE(encoded == units.substr(start, split[i].size()));
        }
        return;
    }
    const bool utf8 = bytes.starts_with("\xEF\xBB\xBF");
    const std::vector<std::string_view> split = SplitSettingsLines(bytes.substr(utf8 ? 3 : 0));
    FUZZ_REQUIRE(lines.size() <= split.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        FUZZ_REQUIRE(lines[i] == (utf8 ? std::string(split[i]) : Windows1252().decode(split[i])));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t count = 1 + data[0] % 64;
    const std::size_t most = 1 + data[1] % 8;
    const std::string_view bytes(reinterpret_cast<const char *>(data) + 2, size - 2);

    const Result<std::vector<std::string>> whole =
        ReadSettingsLines(BytesSource(bytes), count, Windows1252());
    const Result<std::vector<std::string>> trickled =
        ReadSettingsLines(Trickle(bytes, most), count, Windows1252());
    FUZZ_REQUIRE(whole.ok() == trickled.ok());
    if (!whole.ok()) {
        FUZZ_REQUIRE(whole.message() == trickled.message());
        FUZZ_REQUIRE(whole.message().starts_with("line "));
        return 0;
    }
    FUZZ_REQUIRE(whole.value() == trickled.value());
    FUZZ_REQUIRE(whole.value().size() <= count);
    for (const std::string &line : whole.value()) {
        FUZZ_REQUIRE(line.find('\r') == std::string::npos);
        FUZZ_REQUIRE(line.find('\0') == std::string::npos);
        for (Utf8Reader reader(line); !reader.atEnd();)
            FUZZ_REQUIRE(DecodeUtf8Sequence(reader.nextSequence()).has_value());
    }
    CheckAgainstSplit(bytes, whole.value());
    return 0;
}
