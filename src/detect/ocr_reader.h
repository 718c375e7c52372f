#pragma once

#include "base/result.h"
#include "detect/readable_line.h"

#include <memory>
#include <string>
#include <thread>

namespace tesseract {
class TessBaseAPI;
}

namespace menumaker::detect {

struct TesseractCalls;

// Tesseract reading one line of text at a time. One reader belongs to one thread.
class OcrReader
{
public:
    // Refused when Tesseract or its English data cannot be loaded.
    static Result<OcrReader> Open();
    // A reader from the program's pool, opened when none is free and given back when the
    // pointer ends: opening one takes longer than reading a whole screen, so each is kept
    // for the life of the program. Refused when none can be opened.
    struct GiveBack
    {
        void operator()(OcrReader *reader) const;
    };
    using Borrowed = std::unique_ptr<OcrReader, GiveBack>;
    static Result<Borrowed> Borrow();
    // A reader from the pool if one is free now; else nothing, and none is opened.
    static Borrowed BorrowFree();
    // Opens a reader for the pool on a thread of its own, unless one is free or on its way
    // already, so that it is ready by the time a picture's regions are found; a Borrow meanwhile
    // waits for it. The opening is waited for when the handle ends.
    class Ahead
    {
    public:
        Ahead() = default;
        explicit Ahead(std::thread thread) : thread_(std::move(thread)) {}
        Ahead(Ahead &&) noexcept = default;
        ~Ahead();
        // Whether this handle opens a reader, rather than finding one free or on its way.
        bool opening() const { return thread_.joinable(); }

    private:
        std::thread thread_;
    };
    [[nodiscard]] static Ahead OpenAhead();
    OcrReader(OcrReader &&other) noexcept;
    OcrReader &operator=(OcrReader &&other) noexcept;
    ~OcrReader();

    // Reads only these characters from now on; an empty string allows all.
    void OnlyCharacters(const std::string &characters);

    std::string Read(const GreyImage &line);

private:
    OcrReader(const TesseractCalls &calls, tesseract::TessBaseAPI *api);
    void close();

    const TesseractCalls *calls_ = nullptr;
    tesseract::TessBaseAPI *api_ = nullptr;
};

} // namespace menumaker::detect
