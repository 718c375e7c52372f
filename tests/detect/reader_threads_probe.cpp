// Finds the captions of the example screen on a thread of its own, as Menu Maker's search
// runs, then prints how many threads the process gained by the reading ("threads N"), or
// "threads unknown" where Tesseract runs on no OpenMP runtime or the system does not say.
// Like Menu Maker, the probe is a Qt program, and Qt may bring the OpenMP runtime in before
// the program's main.

#include "detect/caption_finder.h"
#include "picture_files.h"
#include "screen_generator.h"

#include <QImage>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

// Whether the Tesseract library the finder loaded runs on an OpenMP runtime.
bool TesseractRunsOnOpenMp()
{
#ifdef _WIN32
    return GetModuleHandleW(L"libgomp-1.dll") != nullptr;
#else
    // Looked up through the library, which finds the runtime among the libraries it depends on.
    void *library = dlopen(MENUMAKER_TESSERACT_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    return library && dlsym(library, "omp_get_thread_limit");
#endif
}

// The threads of this process, or -1 where the system does not say.
long ThreadCount()
{
    std::error_code error;
    const std::filesystem::directory_iterator tasks("/proc/self/task", error);
    return error ? -1 : std::distance(tasks, std::filesystem::directory_iterator());
}

} // namespace

int main()
{
    using namespace menumaker;
    const QImage image(QStringLiteral(MENUMAKER_EXAMPLES_DIR "/hangarg.bmp"));
    const detect::CaptionFinder finder(screens::ToRgb8(image));
    long gained = -1;
    int found = 0;
    std::thread([&] {
        const long before = ThreadCount();
        const detect::CaptionResults search =
            finder.findCaptions(screens::SideCaptions(Side::Axis));
        const long after = ThreadCount();
        for (const auto &rect : search.rects)
            found += rect.has_value();
        if (before >= 0 && after >= 0 && TesseractRunsOnOpenMp())
            gained = after - before;
    }).join();
    if (found == 0) {
        std::cerr << "nothing was read on the example screen\n";
        return 1;
    }
    if (gained < 0)
        std::cout << "threads unknown\n";
    else
        std::cout << "threads " << gained << '\n';
    return 0;
}
