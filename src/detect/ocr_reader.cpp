#include "detect/ocr_reader.h"

#include "detect/tesseract_calls.h"

#include <iterator>
#include <memory>
#include <mutex>
#include <utility>

namespace menumaker::detect {
namespace {

// Tesseract keeps some settings process-wide while it loads its data.
std::mutex loading;

} // namespace

std::optional<OcrReader> OcrReader::Open(std::string &problem)
{
    const TesseractCalls *calls = LoadTesseract(problem);
    if (!calls)
        return std::nullopt;
    OcrReader reader(*calls, calls->create());
    {
        const std::lock_guard lock(loading);
        // Captions are names and numbers, not dictionary words; the word lists only slow it.
        char loadSystemDawg[] = "load_system_dawg", loadFreqDawg[] = "load_freq_dawg",
             debugFile[] = "debug_file", no[] = "F", nowhere[] = "/dev/null";
        char *names[] = {loadSystemDawg, loadFreqDawg, debugFile};
        char *values[] = {no, no, nowhere};
        if (calls->init(reader.api_, nullptr, "eng", tesseract::OEM_LSTM_ONLY, nullptr, 0, names,
                        values, std::size(names), false) != 0) {
            problem = "Tesseract could not load its English data (tesseract-ocr-eng)";
            return std::nullopt;
        }
    }
    calls->setPageSegMode(reader.api_, tesseract::PSM_SINGLE_LINE);
    calls->setVariable(reader.api_, "tessedit_do_invert", "0"); // the lines come dark on light
    return reader;
}

OcrReader *OcrReader::ForThisThread(std::string &problem)
{
    thread_local std::optional<OcrReader> reader;
    thread_local std::string failed;
    if (!reader && failed.empty())
        reader = Open(failed);
    if (!reader)
        problem = failed;
    return reader ? &*reader : nullptr;
}

OcrReader::OcrReader(const TesseractCalls &calls, tesseract::TessBaseAPI *api)
    : calls_(&calls), api_(api)
{}

OcrReader::OcrReader(OcrReader &&other) noexcept
    : calls_(other.calls_), api_(std::exchange(other.api_, nullptr))
{}

OcrReader &OcrReader::operator=(OcrReader &&other) noexcept
{
    if (this != &other) {
        close();
        calls_ = other.calls_;
        api_ = std::exchange(other.api_, nullptr);
    }
    return *this;
}

OcrReader::~OcrReader()
{
    close();
}

void OcrReader::close()
{
    if (!api_)
        return;
    calls_->end(api_);
    calls_->destroy(api_);
    api_ = nullptr;
}

void OcrReader::OnlyCharacters(const std::string &characters)
{
    calls_->setVariable(api_, "tessedit_char_whitelist", characters.c_str());
}

std::string OcrReader::Read(const GreyImage &line)
{
    calls_->setImage(api_, line.pixels.data(), line.width, line.height, 1, line.width);
    calls_->setSourceResolution(api_, 300);
    const std::unique_ptr<char, decltype(calls_->deleteText)> text(calls_->utf8Text(api_),
                                                                   calls_->deleteText);
    return text ? std::string(text.get()) : std::string();
}

} // namespace menumaker::detect
