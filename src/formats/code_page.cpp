#include "formats/code_page.h"

#include "formats/utf8.h"

#include <array>
#include <cstdint>

namespace menumaker {

namespace {

// Windows-1252 gives 0x80-0x9F these characters; zero marks the five bytes it leaves
// undefined, which stand for the control character of the same value instead.
constexpr std::array<char32_t, 32> kHighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t DecodeByte(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F && kHighControls[byte - 0x80] != 0)
        return kHighControls[byte - 0x80];
    return byte;
}

std::optional<unsigned char> EncodeCharacter(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<unsigned char>(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        const char32_t mapped = kHighControls[i] != 0 ? kHighControls[i] : char32_t(0x80 + i);
        if (mapped == c)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

class Windows1252CodePage final : public CodePage
{
public:
    std::string name() const override { return "Windows-1252"; }

    Encoded encode(std::string_view utf8) const override
    {
        Encoded result;
        result.bytes.reserve(utf8.size());
        Utf8Reader reader(utf8);
        while (!reader.atEnd()) {
            const std::string_view sequence = reader.nextSequence();
            const std::optional<char32_t> c = DecodeUtf8Sequence(sequence);
            const std::optional<unsigned char> byte = c ? EncodeCharacter(*c) : std::nullopt;
            if (!byte) {
                result.unencodable = std::string(sequence);
                return result;
            }
            result.bytes.push_back(static_cast<char>(*byte));
        }
        return result;
    }

    std::string decode(std::string_view bytes) const override
    {
        std::string text;
        text.reserve(bytes.size());
        for (const char byte : bytes)
            AppendUtf8(text, DecodeByte(static_cast<unsigned char>(byte)));
        return text;
    }
};

} // namespace

const CodePage &Windows1252()
{
    static const Windows1252CodePage codePage;
    return codePage;
}

#ifndef _WIN32
const CodePage &ActiveCodePage()
{
    return Windows1252();
}
#endif

} // namespace menumaker
