#pragma once

#include "base/result.h"
#include "detect/finder_params.h"
#include "detect/ocr_reader.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <stop_token>

namespace menumaker::detect {

// The program's pool of Tesseract readers, one engine for each thread that reads, and the
// reading of many lines side by side with them. Opening a reader takes longer than reading a
// whole screen, so each one opened is kept for the life of the program.

struct GiveBackReader
{
    void operator()(OcrReader *reader) const;
};
using BorrowedReader = std::unique_ptr<OcrReader, GiveBackReader>;

// A reader of the pool's, opened when none is free and given back when the pointer ends.
// Refused when none can be opened.
Result<BorrowedReader> BorrowReader();

// Calls `read` for every index below `count`, on a few threads at once, each with a reader
// of its own; stops between indices when asked. Which reader reads which index changes
// nothing, so the result is the same on any number of cores. Refused when a thread could
// open no reader.
Status ReadSideBySide(std::size_t count, const ReadingParams &params, std::stop_token stop,
                      const std::function<void(OcrReader &, std::size_t)> &read);

} // namespace menumaker::detect
