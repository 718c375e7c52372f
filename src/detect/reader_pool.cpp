#include "detect/reader_pool.h"

#include "detect/usable_cores.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace menumaker::detect {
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

Result<BorrowedReader> BorrowReader()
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

BorrowedReader BorrowFreeReader()
{
    Pool &pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    if (pool.free.empty())
        return nullptr;
    BorrowedReader reader(pool.free.back().release());
    pool.free.pop_back();
    return reader;
}

void GiveBackReader::operator()(OcrReader *reader) const
{
    Pool &pool = ThePool();
    {
        const std::lock_guard lock(pool.mutex);
        pool.free.emplace_back(reader);
    }
    pool.changed.notify_all();
}

ReaderAhead OpenReaderAhead()
{
    Pool &pool = ThePool();
    {
        const std::lock_guard lock(pool.mutex);
        if (!pool.free.empty() || pool.openingAhead > 0)
            return {};
        ++pool.openingAhead;
    }
    return ReaderAhead(std::thread([&pool] {
        // Where it cannot be opened, the borrower waiting for it opens one and says why.
        Result<OcrReader> opened = OcrReader::open();
        {
            const std::lock_guard lock(pool.mutex);
            if (opened)
                pool.free.push_back(std::make_unique<OcrReader>(std::move(opened).value()));
            --pool.openingAhead;
        }
        pool.changed.notify_all();
    }));
}

ReaderAhead::~ReaderAhead()
{
    if (thread_.joinable())
        thread_.join();
}

// Readers open one after another (Tesseract loads its data for one at a time), so each thread
// starts the next once its own reader is there: with a reader left free in the pool, or while
// enough indices are left to repay opening another by the time it is open.
Status ReadSideBySide(std::size_t count, const ReadingParams &params, std::stop_token stop,
                      const std::function<void(OcrReader &, std::size_t)> &read)
{
    const std::size_t most = std::min<std::size_t>(platform::UsableCores(), params.mostReaders);
    std::atomic<std::size_t> next = 0;
    std::atomic<std::size_t> readers = 0;
    std::mutex failed;
    std::string problem;
    const auto fail = [&](const std::string &why) {
        const std::lock_guard lock(failed);
        problem = why;
    };
    const auto work = [&](const auto &self, BorrowedReader reader) -> void {
        const std::size_t open = ++readers;
        const std::size_t taken = next;
        std::jthread another;
        if (open < most && !stop.stop_requested() && taken < count) {
            if (BorrowedReader spare = BorrowFreeReader())
                another = std::jthread(
                    [&self, spare = std::move(spare)]() mutable { self(self, std::move(spare)); });
            else if (count - taken > open * params.regionsPerReader)
                another = std::jthread([&] {
                    Result<BorrowedReader> opened = BorrowReader();
                    if (opened)
                        self(self, std::move(opened).value());
                    else
                        fail(opened.message());
                });
        }
        for (std::size_t r = next++; r < count && !stop.stop_requested(); r = next++)
            read(*reader, r);
    };
    Result<BorrowedReader> first = BorrowReader();
    if (!first)
        return Status::failure(first.message());
    work(work, std::move(first).value());
    return problem.empty() ? Status::success() : Status::failure(problem);
}

} // namespace menumaker::detect
