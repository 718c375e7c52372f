/*
 * Takes a code page from the conversion Windows itself has. Each of the 256 byte values is decoded
 * once into a table for the base class, and encoding a character asks the system but accepts its
 * byte only when that table decodes it back to the same character. The page of the running process
 * is set up at the first request and kept, with the built-in Windows-1252 standing in when it is
 * not a single-byte page.
 */
#include "formats/code_page_windows.h"

#include "formats/single_byte_code_page.h"

#include <string>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace menumaker {

namespace {

std::wstring Utf16(char32_t c)
{
    if (c < 0x10000)
        return std::wstring(1, static_cast<wchar_t>(c));
    c -= 0x10000;
    // U+1F600 becomes 0xF600 after the subtraction: the upper ten bits (0x3D) give 0xD83D, the
    // lower ten (0x200) give 0xDE00.
    return {static_cast<wchar_t>(0xD800 + (c >> 10)), static_cast<wchar_t>(0xDC00 + (c & 0x3FF))};
}

SingleByteCodePage::Characters SystemCharacters(UINT identifier)
{
    SingleByteCodePage::Characters characters{};
    for (int byte = 0; byte < 256; ++byte) {
        const char in = static_cast<char>(byte);
        wchar_t out[2] = {};
        // MB_ERR_INVALID_CHARS makes the call fail with 0 on an undefined byte, where it could
        // otherwise return a substitute character.
        const int length = MultiByteToWideChar(identifier, MB_ERR_INVALID_CHARS, &in, 1, out, 2);
        // A byte the code page leaves undefined stands for the control character of the same
        // value.
        characters[byte] = length == 1 ? out[0] : static_cast<char32_t>(byte);
    }
    return characters;
}

class SystemCodePage final : public SingleByteCodePage
{
public:
    explicit SystemCodePage(UINT identifier)
        : SingleByteCodePage(SystemCharacters(identifier)), identifier_(identifier)
    {}

    std::string name() const override
    {
        if (identifier_ == 1252)
            return "Windows-1252";
        return "code page " + std::to_string(identifier_);
    }

private:
    // The system's conversion, without a best fit ("A" for "Ā"), then the control characters
    // that stand for undefined bytes.
    std::optional<unsigned char> byteFor(char32_t c) const override
    {
        const std::wstring wide = Utf16(c);
        char out[4] = {};
        BOOL usedDefault = FALSE;
        const int length = WideCharToMultiByte(identifier_, WC_NO_BEST_FIT_CHARS, wide.data(),
                                               static_cast<int>(wide.size()), out, sizeof out,
                                               nullptr, &usedDefault);
        const auto byte = static_cast<unsigned char>(out[0]);
        // The byte must also decode back to `c`, so a substitute that the system did not report is
        // still turned down.
        if (length == 1 && !usedDefault && character(byte) == c)
            return byte;
        if (c < 0x100 && character(static_cast<unsigned char>(c)) == c)
            return static_cast<unsigned char>(c);
        return std::nullopt;
    }

    UINT identifier_;
};

} // namespace

std::unique_ptr<CodePage> WindowsCodePage(unsigned identifier)
{
    CPINFO info{};
    // Code pages 932 and 65001 are refused here, as their characters can take more than one byte.
    if (!GetCPInfo(identifier, &info) || info.MaxCharSize != 1)
        return nullptr;
    return std::make_unique<SystemCodePage>(identifier);
}

const CodePage &ActiveCodePage()
{
    static const std::unique_ptr<CodePage> active = WindowsCodePage(GetACP());
    return active ? *active : Windows1252();
}

} // namespace menumaker
