/*
 * Reads the text of one prepared line image through a table of calls obtained from LoadTesseract.
 * open() creates an engine, loads the English data into it under a lock shared by all readers, and
 * sets it for single dark lines; a failure at loading returns a status instead of a reader. The
 * reader then owns its engine until it is moved from or destroyed. Each read hands over a new
 * image, while a character whitelist stays in force until it is set again.
 */
#include "detect/ocr_reader.h"

#include "detect/tesseract_calls.h"
#include "detect/tesseract_library.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>
#include <utility>

namespace menumaker::detect {
namespace {

// Tesseract keeps some settings process-wide while it loads its data.
std::mutex loading;

// The language data shipped beside the program, read once; Tesseract is handed the bytes, as
// its own file reading takes narrow names that cannot hold every folder's name.
struct LanguageData
{
    // True with no bytes means shipped data that gave nothing when read, false means none was
    // shipped; open() treats the two differently.
    bool bundled = false;
    std::string bytes;
};

const LanguageData &BundledLanguageData()
{
    // A function-local static is initialised once even when threads race to it.
    static const LanguageData data = [] {
        LanguageData read;
        const std::filesystem::path path = platform::BundledLanguageData();
        if (path.empty())
            return read;
        read.bundled = true;
        std::ifstream file(path, std::ios::binary);
        read.bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        return read;
    }();
    return data;
}

} // namespace

Result<OcrReader> OcrReader::open()
{
    const Result<const TesseractCalls *> loaded = LoadTesseract();
    if (!loaded)
        return loaded.status();
    const TesseractCalls *calls = loaded.value();
    // The reader owns the engine before loading starts, so the failure return below also ends and
    // destroys it.
    OcrReader reader(*calls, calls->create());
    {
        const std::lock_guard lock(loading);
        // Captions are names and numbers, not dictionary words; the word lists only slow it.
        char loadSystemDawg[] = "load_system_dawg", loadFreqDawg[] = "load_freq_dawg",
             debugFile[] = "debug_file", no[] = "F";
        std::string nowhere = platform::NullDevice();
        char *names[] = {loadSystemDawg, loadFreqDawg, debugFile};
        char *values[] = {no, no, nowhere.data()};
        const LanguageData &data = BundledLanguageData();
        // Shipped data that came out empty fails here, with no fallback to an installed copy;
        // Tesseract looks for its own data only when none is shipped.
        const int failed =
            data.bundled ? (data.bytes.empty() ||
                            calls->initFromMemory(reader.api_, data.bytes.data(),
                                                  static_cast<int>(data.bytes.size()), "eng",
                                                  tesseract::OEM_LSTM_ONLY, nullptr, 0, names,
                                                  values, std::size(names), false) != 0)
                         : calls->init(reader.api_, nullptr, "eng", tesseract::OEM_LSTM_ONLY,
                                       nullptr, 0, names, values, std::size(names), false) != 0;
        if (failed)
            return Status::failure("Tesseract could not load its English data (tesseract-ocr-eng)");
    }
    calls->setPageSegMode(reader.api_, tesseract::PSM_SINGLE_LINE);
    calls->setVariable(reader.api_, "tessedit_do_invert", "0"); // the lines come dark on light
    return reader;
}

OcrReader::OcrReader(const TesseractCalls &calls, tesseract::TessBaseAPI *api)
    : calls_(&calls), api_(api)
{}

// Nulling the source's engine makes its close() do nothing, so the engine is freed once; a
// moved-from reader must not read.
OcrReader::OcrReader(OcrReader &&other) noexcept
    : calls_(other.calls_), api_(std::exchange(other.api_, nullptr))
{}

OcrReader &OcrReader::operator=(OcrReader &&other) noexcept
{
    if (this != &other) {
        // Frees the old engine through the table it came from, before both are replaced.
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

void OcrReader::onlyCharacters(const std::string &characters)
{
    calls_->setVariable(api_, "tessedit_char_whitelist", characters.c_str());
}

std::string OcrReader::read(const GreyImage &line)
{
    return readWithLetters(line).text;
}

OcrReader::Reading OcrReader::readWithLetters(const GreyImage &line)
{
    if (calls_->setMaxActiveLevels)
        calls_->setMaxActiveLevels(0); // this thread's parallel regions run on it alone
    calls_->setImage(api_, line.pixels.data(), line.width, line.height, 1, line.width);
    calls_->setSourceResolution(api_, 300);
    using Text = std::unique_ptr<char, decltype(calls_->deleteText)>;
    const Text text(calls_->utf8Text(api_), calls_->deleteText);
    Reading reading{text ? std::string(text.get()) : std::string(), {}};
    // One character a line: itself, left, bottom, right and top, counted from the bottom.
    const Text boxes(calls_->boxText(api_, 0), calls_->deleteText);
    std::istringstream lines(boxes ? boxes.get() : "");
    Character character;
    int left = 0, bottom = 0, right = 0, top = 0, page = 0;
    // Reading stops at the first line that does not parse; boxes without area are skipped, so
    // there may be fewer characters than the text holds.
    while (lines >> character.text >> left >> bottom >> right >> top >> page)
        if (right > left && top > bottom) {
            character.box = {left, line.height - top, right - left, top - bottom};
            reading.characters.push_back(character);
        }
    return reading;
}

} // namespace menumaker::detect
