/*
 * Checks Windows1252() one character at a time in both directions, then with broken UTF-8, then
 * with all 256 bytes at once. An encode that fails must name the character and keep the bytes
 * before it.
 */
#include "formats/code_page.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

using namespace menumaker;

struct CharacterCase
{
    const char *utf8;
    // An int, so that -1 stays apart from the bytes 0x80 to 0xFF.
    int byte; // -1: the code page has none
};

void PrintTo(const CharacterCase &c, std::ostream *out)
{
    *out << (c.byte < 0 ? "no byte" : "byte " + std::to_string(c.byte));
}

class Windows1252Test : public ::testing::TestWithParam<CharacterCase>
{};

TEST_P(Windows1252Test, EncodesAndDecodesOneCharacter)
{
    const CharacterCase &c = GetParam();
    const CodePage::Encoded encoded = Windows1252().encode(c.utf8);
    if (c.byte < 0) {
        ASSERT_FALSE(encoded.ok());
        EXPECT_EQ(*encoded.unencodable, c.utf8);
        return;
    }
    ASSERT_TRUE(encoded.ok());
    EXPECT_EQ(encoded.bytes, std::string(1, static_cast<char>(c.byte)));
    EXPECT_EQ(Windows1252().decode(encoded.bytes), c.utf8);
}

// Byte 0x81 has no printable character and stands for U+0081, so it still survives a round trip.
// U+0080 has no byte, because 0x80 is the euro sign.
INSTANTIATE_TEST_SUITE_P(
    Characters, Windows1252Test,
    ::testing::Values(CharacterCase{"A", 0x41}, CharacterCase{"\xE2\x82\xAC", 0x80},
                      CharacterCase{"\xC2\x81", 0x81}, CharacterCase{"\xC5\xA0", 0x8A},
                      CharacterCase{"\xC2\x9D", 0x9D}, CharacterCase{"\xC5\xB8", 0x9F},
                      CharacterCase{"\xC2\xA0", 0xA0}, CharacterCase{"\xC3\xA9", 0xE9},
                      CharacterCase{"\xC3\xBF", 0xFF}, CharacterCase{"\xE2\x98\x83", -1},
                      CharacterCase{"\xC4\x80", -1}, CharacterCase{"\xF0\x9F\x98\x80", -1},
                      CharacterCase{"\xC2\x80", -1}),
    [](const auto &info) {
        // Test names may hold no minus sign, so characters without a byte are told apart by their
        // index: the snowman is None9 and A is Byte65.
        const int byte = info.param.byte;
        return byte < 0 ? "None" + std::to_string(info.index) : "Byte" + std::to_string(byte);
    });

TEST(Windows1252, MalformedTextIsRefusedNotGuessed)
{
    // In turn: a byte that UTF-8 never uses, two sequences cut short, a slash written in too many
    // bytes, and a lone surrogate.
    for (const char *bad : {"\xFF", "\xC3", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80"}) {
        const CodePage::Encoded encoded = Windows1252().encode(std::string("ok") + bad);
        EXPECT_FALSE(encoded.ok()) << bad;
        EXPECT_EQ(encoded.bytes, "ok");
    }
}

TEST(Windows1252, EveryByteDecodesAndEncodesBack)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const CodePage::Encoded back = Windows1252().encode(Windows1252().decode(all));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.bytes, all);
}
