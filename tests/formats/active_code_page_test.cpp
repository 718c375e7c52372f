/*
 * Checks the code page in use on this machine, whichever it is, by sending bytes to UTF-8 text and
 * back. An encode that fails keeps the bytes written so far and names the character that stopped
 * it, so the tests assert ok() before they read either. On Windows, further tests fetch the
 * system's code pages by number and compare 1252 with Windows1252().
 */
#include "formats/code_page.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include "formats/code_page_windows.h"

#include <windows.h>
#endif

using namespace menumaker;

namespace {

// The counter is an int because a char cannot reach 256 and the loop would not end. The zero byte
// is included, which std::string carries like any other.
std::string EveryByte()
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    return all;
}

} // namespace

TEST(ActiveCodePage, EveryByteDecodesAndEncodesBack)
{
    const CodePage &codePage = ActiveCodePage();
    const CodePage::Encoded back = codePage.encode(codePage.decode(EveryByte()));
    // The message is evaluated only when the assertion fails, so unencodable is read only when it
    // is set.
    ASSERT_TRUE(back.ok()) << codePage.name() << " refuses \"" << *back.unencodable << "\"";
    EXPECT_EQ(back.bytes, EveryByte()) << codePage.name();
}

TEST(ActiveCodePage, NamesTheFirstCharacterItCannotWrite)
{
    // No single-byte ANSI code page holds the snowman or the Devanagari letter A.
    const CodePage::Encoded encoded = ActiveCodePage().encode("ok \xE2\x98\x83 \xE0\xA4\x85");
    ASSERT_FALSE(encoded.ok());
    EXPECT_EQ(*encoded.unencodable, "\xE2\x98\x83");
    // The space before the snowman is kept, and nothing after the snowman is tried.
    EXPECT_EQ(encoded.bytes, "ok ");
}

TEST(ActiveCodePage, RefusesMalformedText)
{
    // C3 opens a two-byte sequence, and the text ends before its second byte.
    const CodePage::Encoded encoded = ActiveCodePage().encode("ok\xC3");
    ASSERT_FALSE(encoded.ok());
    EXPECT_EQ(*encoded.unencodable, "\xC3");
}

#ifdef _WIN32
TEST(WindowsCodePage, TheSystemsWindows1252IsOurs)
{
    const auto codePage = WindowsCodePage(1252);
    ASSERT_NE(codePage, nullptr);
    EXPECT_EQ(codePage->name(), "Windows-1252");
    EXPECT_EQ(codePage->decode(EveryByte()), Windows1252().decode(EveryByte()));
    const CodePage::Encoded back = codePage->encode(Windows1252().decode(EveryByte()));
    ASSERT_TRUE(back.ok()) << *back.unencodable;
    EXPECT_EQ(back.bytes, EveryByte());
}

TEST(WindowsCodePage, NoBestFitForCharactersOutsideIt)
{
    // The system would write "A" for "Ā" and "e" for "ė" if it were allowed to guess.
    const auto codePage = WindowsCodePage(1252);
    ASSERT_NE(codePage, nullptr);
    // The third is the infinity sign. The leading x shows that what came before the refused
    // character is still returned.
    for (const char *character : {"\xC4\x80", "\xC4\x97", "\xE2\x88\x9E"}) {
        const CodePage::Encoded encoded = codePage->encode(std::string("x") + character);
        ASSERT_FALSE(encoded.ok()) << character;
        EXPECT_EQ(*encoded.unencodable, character);
        EXPECT_EQ(encoded.bytes, "x");
    }
}

TEST(WindowsCodePage, CyrillicCodePageWritesItsOwnLetters)
{
    const auto codePage = WindowsCodePage(1251);
    ASSERT_NE(codePage, nullptr);
    EXPECT_EQ(codePage->name(), "code page 1251");
    EXPECT_EQ(codePage->decode("\xC6\xE4"), "\xD0\x96\xD0\xB4"); // Жд
    const CodePage::Encoded cyrillic = codePage->encode("\xD0\x96\xD0\xB4");
    ASSERT_TRUE(cyrillic.ok());
    EXPECT_EQ(cyrillic.bytes, "\xC6\xE4");
    // Byte E9 is é in 1252 but a Cyrillic letter in 1251, so é has to be refused here.
    const CodePage::Encoded latin = codePage->encode("caf\xC3\xA9");
    ASSERT_FALSE(latin.ok());
    EXPECT_EQ(*latin.unencodable, "\xC3\xA9");

    const CodePage::Encoded back = codePage->encode(codePage->decode(EveryByte()));
    ASSERT_TRUE(back.ok()) << *back.unencodable;
    EXPECT_EQ(back.bytes, EveryByte());
}

TEST(WindowsCodePage, MultiByteCodePagesAreNotTaken)
{
    EXPECT_EQ(WindowsCodePage(CP_UTF8), nullptr);
    EXPECT_EQ(WindowsCodePage(932), nullptr); // Japanese, up to two bytes a character
}

TEST(WindowsCodePage, ActiveOneIsTheSystemsAnsiCodePage)
{
    // WindowsCodePage gives null for a multi-byte system page such as 932, and ActiveCodePage must
    // then fall back to Windows-1252.
    const auto system = WindowsCodePage(GetACP());
    const std::string expected = system ? system->name() : "Windows-1252";
    EXPECT_EQ(ActiveCodePage().name(), expected);
}
#endif
