/*
 * Loads Tesseract and looks up its functions through the POSIX dynamic loader, with the system's
 * own language data.
 */
#include "detect/tesseract_library.h"

#include <dlfcn.h>

namespace menumaker::detect::platform {

void *OpenTesseractLibrary(std::string &problem)
{
    void *library = dlopen(MENUMAKER_TESSERACT_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // dlerror may return null, which a std::string cannot take, so the library's name stands
        // in.
        const char *reason = dlerror();
        problem = reason ? reason : MENUMAKER_TESSERACT_LIBRARY;
    }
    return library;
}

void *FunctionOf(void *library, const char *name)
{
    return dlsym(library, name);
}

std::filesystem::path BundledLanguageData()
{
    return {};
}

const char *NullDevice()
{
    return "/dev/null";
}

} // namespace menumaker::detect::platform
