/*
 * Provides Windows-1252 on top of the shared single-byte code page. A table of all 256 characters,
 * built once from DecodeByte, is handed to the base class, while byteFor answers the opposite
 * question through EncodeCharacter. Both directions use the same small table, so they agree on
 * each byte.
 */
#include "formats/code_page.h"

#include "formats/single_byte_code_page.h"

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

// Byte 0x80 gives U+20AC; the undefined 0x81 gives U+0081, and bytes outside the table stand for
// themselves.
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
    // Mirrors DecodeByte: U+20AC is found at index 0 and gives 0x80. U+0080 finds nothing, since
    // its byte is taken.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        const char32_t mapped = kHighControls[i] != 0 ? kHighControls[i] : char32_t(0x80 + i);
        if (mapped == c)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

SingleByteCodePage::Characters Windows1252Characters()
{
    SingleByteCodePage::Characters characters{};
    // An int, because an unsigned char would wrap to 0 and never reach 256.
    for (int byte = 0; byte < 256; ++byte)
        characters[byte] = DecodeByte(static_cast<unsigned char>(byte));
    return characters;
}

class Windows1252CodePage final : public SingleByteCodePage
{
public:
    Windows1252CodePage() : SingleByteCodePage(Windows1252Characters()) {}

    std::string name() const override { return "Windows-1252"; }

private:
    std::optional<unsigned char> byteFor(char32_t c) const override { return EncodeCharacter(c); }
};

} // namespace

const CodePage &Windows1252()
{
    static const Windows1252CodePage codePage;
    return codePage;
}

} // namespace menumaker
