#pragma once

#include "base/result.h"
#include "detect/finder_params.h"
#include "detect/ocr_reader.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>

namespace menumaker::detect {

// The program's pool of Tesseract readers, one engine for each thread that reads, and the
// reading of many lines side by side with them. Opening a reader takes longer than reading a
// whole screen, so each one opened is kept for the life of the program.

struct GiveBackReader
{
    void operator()(OcrReader *reader) const;
};
using BorrowedReader = std::unique_ptr<OcrReader, GiveBackReader>;

// A reader of the pool's, opened when none is free and given back when the pointer ends;
// one being opened ahead is waited for. Refused when none can be opened.
Result<BorrowedReader> BorrowReader();

// A reader of the pool's if one is free now; else nothing, and none is opened.
BorrowedReader BorrowFreeReader();

// A reader for the pool opened on a thread of its own, unless one is free or on its way
// already, so that it is ready by the time a picture's regions are found. The opening is
// waited for when the handle ends.
class ReaderAhead
{
public:
    ReaderAhead() = default;
    explicit ReaderAhead(std::thread thread) : thread_(std::move(thread)) {}
    ReaderAhead(ReaderAhead &&) noexcept = default;
    ~ReaderAhead();
    // Whether this handle opens a reader, rather than finding one free or on its way.
    bool opening() const { return thread_.joinable(); }

private:
    std::thread thread_;
};
[[nodiscard]] ReaderAhead OpenReaderAhead();

// Calls `read` for every index below `count`, on a few threads at once (no more than the
// processors the program may run on), each with a reader of its own; stops between indices
// when asked. Which reader reads which index changes nothing, so the result is the same on
// any number of cores. Refused when a thread could open no reader.
Status ReadSideBySide(std::size_t count, const ReadingParams &params, std::stop_token stop,
                      const std::function<void(OcrReader &, std::size_t)> &read);

} // namespace menumaker::detect
