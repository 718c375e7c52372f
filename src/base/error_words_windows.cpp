/*
 * Finds the words for an error code: those of the system category are looked up with
 * FormatMessageW and converted to UTF-8, others give their own message().
 */
#include "base/error_words.h"

#include <windows.h>

namespace menumaker {

namespace {

std::string Utf8(const wchar_t *text, int length)
{
    // This first call only measures. With an explicit length no terminating null is counted, so
    // `size` is exactly the text's bytes.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

// Through the wide call: the narrow one gives the words in the ANSI code page.
std::string SystemWords(DWORD code)
{
    wchar_t *text = nullptr;
    // The system allocates the buffer and stores its address in `text`, hence the cast; LocalFree
    // releases it once the words are copied.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    std::string words = length ? Utf8(text, static_cast<int>(length)) : std::string();
    LocalFree(text);
    // "Access is denied.\r\n" becomes "Access is denied", fit to stand inside a longer sentence.
    while (!words.empty() && (words.back() == '\n' || words.back() == '\r' || words.back() == ' ' ||
                              words.back() == '.'))
        words.pop_back();
    return words.empty() ? "unknown error" : words;
}

} // namespace

std::string ErrorWords(const std::error_code &error)
{
    if (error.category() == std::system_category())
        return SystemWords(static_cast<DWORD>(error.value()));
    return error.message();
}

} // namespace menumaker
