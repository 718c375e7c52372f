#pragma once

#include "detect/readable_line.h"

#include <optional>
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
    // Nothing when Tesseract or its English data cannot be loaded; then `problem` says why.
    static std::optional<OcrReader> Open(std::string &problem);
    // This thread's own reader, opened the first time and kept until the thread ends:
    // opening one takes longer than reading a whole screen.
    static OcrReader *ForThisThread(std::string &problem);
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
