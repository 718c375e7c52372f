#include "detect/tesseract_library.h"

#include <vector>
#include <windows.h>

namespace menumaker::detect::platform {
namespace {

std::string Utf8(const wchar_t *text, int length)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

// The system's own words for an error code, with the code after them.
std::string ErrorText(DWORD code)
{
    wchar_t *text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    std::string words = length ? Utf8(text, static_cast<int>(length)) : std::string();
    LocalFree(text);
    while (!words.empty() && (words.back() == '\n' || words.back() == '\r' || words.back() == ' ' ||
                              words.back() == '.'))
        words.pop_back();
    if (words.empty())
        words = "unknown error";
    return words + " (error " + std::to_string(code) + ")";
}

// The folder of the running program, which holds the DLL and the language data.
std::filesystem::path ProgramFolder()
{
    std::vector<wchar_t> name(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0)
            return {};
        if (length < name.size())
            return std::filesystem::path(std::wstring(name.data(), length)).parent_path();
        name.resize(name.size() * 2);
    }
}

} // namespace

void *OpenTesseractLibrary(std::string &problem)
{
    const std::filesystem::path library = ProgramFolder() / MENUMAKER_TESSERACT_LIBRARY;
    // The DLL's own dependencies are looked for beside it, not in the working folder.
    HMODULE module = LoadLibraryExW(library.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!module) {
        const std::u8string name = library.u8string();
        problem = std::string(name.begin(), name.end()) + ": " + ErrorText(GetLastError());
    }
    return reinterpret_cast<void *>(module);
}

void *FunctionOf(void *library, const char *name)
{
    return reinterpret_cast<void *>(GetProcAddress(static_cast<HMODULE>(library), name));
}

std::filesystem::path BundledLanguageData()
{
    return ProgramFolder() / "tessdata" / "eng.traineddata";
}

const char *NullDevice()
{
    return "nul";
}

} // namespace menumaker::detect::platform
