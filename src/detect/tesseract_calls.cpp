#include "detect/tesseract_calls.h"

#include "detect/tesseract_library.h"

#include <cstdlib>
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
    call = reinterpret_cast<Call>(platform::FunctionOf(library, name));
    if (!call)
        problem = std::string(MENUMAKER_TESSERACT_LIBRARY " has no ") + name;
    return call != nullptr;
}

Loaded Load()
{
    Loaded loaded;
    // Kept loaded for the life of the process, as a linked library would be.
    std::string reason;
    void *library = platform::OpenTesseractLibrary(reason);
    if (!library) {
        loaded.problem = "the Tesseract library could not be loaded (" + reason + ")";
        return loaded;
    }
    TesseractCalls &c = loaded.calls;
    std::string &p = loaded.problem;
    loaded.complete =
        Resolve(library, "TessBaseAPICreate", c.create, p) &&
        Resolve(library, "TessBaseAPIDelete", c.destroy, p) &&
        Resolve(library, "TessBaseAPIInit4", c.init, p) &&
        Resolve(library, "TessBaseAPIInit5", c.initFromMemory, p) &&
        Resolve(library, "TessBaseAPIEnd", c.end, p) &&
        Resolve(library, "TessBaseAPISetPageSegMode", c.setPageSegMode, p) &&
        Resolve(library, "TessBaseAPISetVariable", c.setVariable, p) &&
        Resolve(library, "TessBaseAPISetImage", c.setImage, p) &&
        Resolve(library, "TessBaseAPISetSourceResolution", c.setSourceResolution, p) &&
        Resolve(library, "TessBaseAPIGetUTF8Text", c.utf8Text, p) &&
        Resolve(library, "TessBaseAPIGetBoxText", c.boxText, p) &&
        Resolve(library, "TessDeleteText", c.deleteText, p);
    // The finder reads with several engines side by side, one per thread: an engine's own
    // OpenMP threads would only contend with the others. OpenMP reads OMP_THREAD_LIMIT once,
    // when it starts, which may be before the program's main (Qt can bring it in), so each
    // reading thread turns its parallel regions off instead; a limit the user set holds.
    if (!std::getenv("OMP_THREAD_LIMIT"))
        c.setMaxActiveLevels = reinterpret_cast<void (*)(int)>(
            platform::FunctionOf(library, "omp_set_max_active_levels"));
    return loaded;
}

} // namespace

Result<const TesseractCalls *> LoadTesseract()
{
    static const Loaded loaded = Load();
    if (!loaded.complete)
        return Status::failure(loaded.problem);
    return &loaded.calls;
}

} // namespace menumaker::detect
