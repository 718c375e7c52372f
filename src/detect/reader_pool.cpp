#include "detect/reader_pool.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace menumaker::detect {
namespace {

// The readers not lent out. Never destroyed: at exit Tesseract's own objects may be gone
// before a reader could be ended.
struct Pool
{
    std::mutex mutex;
    std::vector<std::unique_ptr<OcrReader>> free;
};

Pool &ThePool()
{
    static Pool *const pool = new Pool;
    return *pool;
}

} // namespace

Result<BorrowedReader> BorrowReader()
{
    Pool &pool = ThePool();
    {
        const std::lock_guard lock(pool.mutex);
        if (!pool.free.empty()) {
            BorrowedReader reader(pool.free.back().release());
            pool.free.pop_back();
            return reader;
        }
    }
    Result<OcrReader> opened = OcrReader::open();
    if (!opened)
        return opened.status();
    return BorrowedReader(new OcrReader(std::move(opened).value()));
}

void GiveBackReader::operator()(OcrReader *reader) const
{
    Pool &pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    pool.free.emplace_back(reader);
}

Status ReadSideBySide(std::size_t count, const ReadingParams &params, std::stop_token stop,
                      const std::function<void(OcrReader &, std::size_t)> &read)
{
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t threads =
        std::min<std::size_t>({cores, params.mostReaders, 1 + count / params.regionsPerReader});
    std::atomic<std::size_t> next = 0;
    std::mutex failed;
    std::string problem;
    const auto work = [&] {
        Result<BorrowedReader> reader = BorrowReader();
        if (!reader) {
            const std::lock_guard lock(failed);
            problem = reader.message();
            return;
        }
        for (std::size_t r = next++; r < count && !stop.stop_requested(); r = next++)
            read(**reader, r);
    };
    {
        std::vector<std::jthread> helpers;
        for (std::size_t t = 1; t < threads; ++t)
            helpers.emplace_back(work);
        work();
    }
    return problem.empty() ? Status::success() : Status::failure(problem);
}

} // namespace menumaker::detect
