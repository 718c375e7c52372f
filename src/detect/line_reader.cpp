#include "detect/line_reader.h"

#include <mutex>
#include <tesseract/baseapi.h>

namespace menumaker::detect {
namespace {

// Tesseract keeps some settings process-wide while it loads its data.
std::mutex loading;

} // namespace

std::optional<LineReader> LineReader::Open()
{
    auto api = std::make_unique<tesseract::TessBaseAPI>();
    {
        const std::lock_guard lock(loading);
        // Captions are names and numbers, not dictionary words; the word lists only slow it.
        std::vector<std::string> names = {"load_system_dawg", "load_freq_dawg", "debug_file"};
        std::vector<std::string> values = {"F", "F", "/dev/null"};
        if (api->Init(nullptr, "eng", tesseract::OEM_LSTM_ONLY, nullptr, 0, &names, &values,
                      false) != 0)
            return std::nullopt;
    }
    api->SetPageSegMode(tesseract::PSM_SINGLE_LINE);
    api->SetVariable("tessedit_do_invert", "0"); // the lines come dark on light
    return LineReader(std::move(api));
}

LineReader::LineReader(std::unique_ptr<tesseract::TessBaseAPI> api) : api_(std::move(api)) {}
LineReader::LineReader(LineReader &&) noexcept = default;
LineReader &LineReader::operator=(LineReader &&) noexcept = default;

LineReader::~LineReader()
{
    if (api_)
        api_->End();
}

void LineReader::OnlyCharacters(const std::string &characters)
{
    api_->SetVariable("tessedit_char_whitelist", characters.c_str());
}

std::string LineReader::Read(const GreyImage &line)
{
    api_->SetImage(line.pixels.data(), line.width, line.height, 1, line.width);
    api_->SetSourceResolution(300);
    const std::unique_ptr<char[]> text(api_->GetUTF8Text());
    return text ? std::string(text.get()) : std::string();
}

} // namespace menumaker::detect
