#pragma once

#include "base/result.h"
#include "detect/readable_line.h"

#include <memory>
#include <string>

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
    static Result<OcrReader> open();
    // A reader from the program's pool, opened when none is free and given back when the
    // pointer ends: opening one takes longer than reading a whole screen, so each is kept
    // for the life of the program. Refused when none can be opened.
    struct GiveBack
    {
        void operator()(OcrReader *reader) const;
    };
    using Borrowed = std::unique_ptr<OcrReader, GiveBack>;
    static Result<Borrowed> borrow();
    OcrReader(OcrReader &&other) noexcept;
    OcrReader &operator=(OcrReader &&other) noexcept;
    ~OcrReader();

    // Reads only these characters from now on; an empty string allows all.
    void onlyCharacters(const std::string &characters);

    std::string read(const GreyImage &line);

private:
    OcrReader(const TesseractCalls &calls, tesseract::TessBaseAPI *api);
    void close();

    const TesseractCalls *calls_ = nullptr;
    tesseract::TessBaseAPI *api_ = nullptr;
};

} // namespace menumaker::detect
