#include "base/error_words.h"
#include "detect/tesseract_library.h"

#include <vector>
#include <windows.h>

namespace menumaker::detect::platform {
namespace {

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
        const DWORD code = GetLastError();
        problem = std::string(name.begin(), name.end()) + ": " +
                  ErrorWords(std::error_code(static_cast<int>(code), std::system_category())) +
                  " (error " + std::to_string(code) + ")";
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
