#pragma once

#include "detect/readable_line.h"

#include <memory>
#include <optional>
#include <string>

namespace tesseract {
class TessBaseAPI;
}

namespace menumaker::detect {

// Tesseract reading one line of text at a time. One reader belongs to one thread.
class LineReader
{
public:
    // Nothing when Tesseract or its English data cannot be loaded.
    static std::optional<LineReader> Open();
    LineReader(LineReader &&) noexcept;
    LineReader &operator=(LineReader &&) noexcept;
    ~LineReader();

    // Reads only these characters from now on; an empty string allows all.
    void OnlyCharacters(const std::string &characters);

    std::string Read(const GreyImage &line);

private:
    explicit LineReader(std::unique_ptr<tesseract::TessBaseAPI> api);
    std::unique_ptr<tesseract::TessBaseAPI> api_;
};

} // namespace menumaker::detect
