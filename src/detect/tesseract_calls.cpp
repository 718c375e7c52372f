#include "detect/tesseract_calls.h"

#include <dlfcn.h>
#include <string>

namespace menumaker::detect {
namespace {

struct Loaded
{
    TesseractCalls calls;
    bool complete = false;
    std::string problem;
};

template <typename Call>
bool Resolve(void *library, const char *name, Call &call, std::string &problem)
{
    call = reinterpret_cast<Call>(dlsym(library, name));
    if (!call)
        problem = std::string(MENUMAKER_TESSERACT_LIBRARY " has no ") + name;
    return call != nullptr;
}

Loaded Load()
{
    Loaded loaded;
    // Kept loaded for the life of the process, as a linked library would be.
    void *library = dlopen(MENUMAKER_TESSERACT_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char *reason = dlerror();
        loaded.problem = std::string("the Tesseract library could not be loaded (") +
                         (reason ? reason : MENUMAKER_TESSERACT_LIBRARY) + ")";
        return loaded;
    }
    TesseractCalls &c = loaded.calls;
    std::string &p = loaded.problem;
    loaded.complete =
        Resolve(library, "TessBaseAPICreate", c.create, p) &&
        Resolve(library, "TessBaseAPIDelete", c.destroy, p) &&
        Resolve(library, "TessBaseAPIInit4", c.init, p) &&
        Resolve(library, "TessBaseAPIEnd", c.end, p) &&
        Resolve(library, "TessBaseAPISetPageSegMode", c.setPageSegMode, p) &&
        Resolve(library, "TessBaseAPISetVariable", c.setVariable, p) &&
        Resolve(library, "TessBaseAPISetImage", c.setImage, p) &&
        Resolve(library, "TessBaseAPISetSourceResolution", c.setSourceResolution, p) &&
        Resolve(library, "TessBaseAPIGetUTF8Text", c.utf8Text, p) &&
        Resolve(library, "TessDeleteText", c.deleteText, p);
    return loaded;
}

} // namespace

Result<const TesseractCalls *> LoadTesseract()
{
    static const Loaded loaded = Load();
    if (!loaded.complete)
        return Status::Error(loaded.problem);
    return &loaded.calls;
}

} // namespace menumaker::detect
