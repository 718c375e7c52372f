#pragma once

#include "base/result.h"

#include <tesseract/capi.h>

namespace menumaker::detect {

// Tesseract's C interface, loaded the first time a caption is read rather than when the
// program starts: the library and its own dependencies take longer to load than the
// windows take to show, and most sessions never read a caption.
struct TesseractCalls
{
    decltype(&TessBaseAPICreate) create = nullptr;
    decltype(&TessBaseAPIDelete) destroy = nullptr;
    decltype(&TessBaseAPIInit4) init = nullptr;
    decltype(&TessBaseAPIInit5) initFromMemory = nullptr;
    decltype(&TessBaseAPIEnd) end = nullptr;
    decltype(&TessBaseAPISetPageSegMode) setPageSegMode = nullptr;
    decltype(&TessBaseAPISetVariable) setVariable = nullptr;
    decltype(&TessBaseAPISetImage) setImage = nullptr;
    decltype(&TessBaseAPISetSourceResolution) setSourceResolution = nullptr;
    decltype(&TessBaseAPIGetUTF8Text) utf8Text = nullptr;
    decltype(&TessBaseAPIGetBoxText) boxText = nullptr;
    decltype(&TessDeleteText) deleteText = nullptr;
    // The OpenMP runtime's omp_set_max_active_levels, where Tesseract runs on one and the
    // user set no OMP_THREAD_LIMIT; else nothing.
    void (*setMaxActiveLevels)(int) = nullptr;
};

// The calls, loaded once for the whole process; refused when the library cannot be loaded or
// lacks one of them.
Result<const TesseractCalls *> LoadTesseract();

} // namespace menumaker::detect
