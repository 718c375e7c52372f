#include "detect/ocr_reader.h"

#include "detect/tesseract_calls.h"
#include "detect/tesseract_library.h"

#include <condition_variable>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace menumaker::detect {
namespace {

// Tesseract keeps some settings process-wide while it loads its data.
std::mutex loading;

// The language data shipped beside the program, read once; Tesseract is handed the bytes, as
// its own file reading takes narrow names that cannot hold every folder's name.
struct LanguageData
{
    bool bundled = false;
    std::string bytes;
};

const LanguageData &BundledLanguageData()
{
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

Result<OcrReader> OcrReader::Open()
{
    const Result<const TesseractCalls *> loaded = LoadTesseract();
    if (!loaded)
        return loaded.status();
    const TesseractCalls *calls = loaded.value();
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
        const int failed =
            data.bundled ? (data.bytes.empty() ||
                            calls->initFromMemory(reader.api_, data.bytes.data(),
                                                  static_cast<int>(data.bytes.size()), "eng",
                                                  tesseract::OEM_LSTM_ONLY, nullptr, 0, names,
                                                  values, std::size(names), false) != 0)
                         : calls->init(reader.api_, nullptr, "eng", tesseract::OEM_LSTM_ONLY,
                                       nullptr, 0, names, values, std::size(names), false) != 0;
        if (failed)
            return Status::Error("Tesseract could not load its English data (tesseract-ocr-eng)");
    }
    calls->setPageSegMode(reader.api_, tesseract::PSM_SINGLE_LINE);
    calls->setVariable(reader.api_, "tessedit_do_invert", "0"); // the lines come dark on light
    return reader;
}

namespace {

// The readers not lent out, and those being opened ahead with the borrowers waiting for them.
// Never destroyed: at exit Tesseract's own objects may be gone before a reader could be ended.
struct Pool
{
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::unique_ptr<OcrReader>> free;
    int openingAhead = 0;
    int waiting = 0;
};

Pool &ThePool()
{
    static Pool *const pool = new Pool;
    return *pool;
}

} // namespace

Result<OcrReader::Borrowed> OcrReader::Borrow()
{
    Pool &pool = ThePool();
    {
        std::unique_lock lock(pool.mutex);
        // Readers opened ahead go to the borrowers that come first; the others open their own
        // at once rather than wait for a reader given back.
        if (pool.free.empty() && pool.openingAhead > pool.waiting) {
            ++pool.waiting;
            pool.changed.wait(lock, [&] { return !pool.free.empty() || pool.openingAhead == 0; });
            --pool.waiting;
        }
        if (!pool.free.empty()) {
            Borrowed reader(pool.free.back().release());
            pool.free.pop_back();
            return reader;
        }
    }
    Result<OcrReader> opened = Open();
    if (!opened)
        return opened.status();
    return Borrowed(new OcrReader(std::move(opened).value()));
}

OcrReader::Borrowed OcrReader::BorrowFree()
{
    Pool &pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    if (pool.free.empty())
        return nullptr;
    Borrowed reader(pool.free.back().release());
    pool.free.pop_back();
    return reader;
}

void OcrReader::GiveBack::operator()(OcrReader *reader) const
{
    Pool &pool = ThePool();
    {
        const std::lock_guard lock(pool.mutex);
        pool.free.emplace_back(reader);
    }
    pool.changed.notify_all();
}

OcrReader::Ahead OcrReader::OpenAhead()
{
    Pool &pool = ThePool();
    {
        const std::lock_guard lock(pool.mutex);
        if (!pool.free.empty() || pool.openingAhead > 0)
            return {};
        ++pool.openingAhead;
    }
    return Ahead(std::thread([&pool] {
        // Where it cannot be opened, the borrower waiting for it opens one and says why.
        Result<OcrReader> opened = Open();
        {
            const std::lock_guard lock(pool.mutex);
            if (opened)
                pool.free.push_back(std::make_unique<OcrReader>(std::move(opened).value()));
            --pool.openingAhead;
        }
        pool.changed.notify_all();
    }));
}

OcrReader::Ahead::~Ahead()
{
    if (thread_.joinable())
        thread_.join();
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
