#pragma once

#include "base/result.h"
#include "detect/readable_line.h"

#include <string>
#include <vector>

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
    OcrReader(OcrReader &&other) noexcept;
    OcrReader &operator=(OcrReader &&other) noexcept;
    ~OcrReader();

    // Reads only these characters from now on; an empty string allows all.
    void onlyCharacters(const std::string &characters);

    std::string read(const GreyImage &line);

    // What `line` reads, and each character read with its box in the line's own pixels.
    struct Character
    {
        std::string text;
        PixelRect box;
    };
    struct Reading
    {
        std::string text;
        std::vector<Character> characters;
    };
    Reading readWithLetters(const GreyImage &line);

private:
    OcrReader(const TesseractCalls &calls, tesseract::TessBaseAPI *api);
    void close();

    const TesseractCalls *calls_ = nullptr;
    tesseract::TessBaseAPI *api_ = nullptr;
};

} // namespace menumaker::detect
