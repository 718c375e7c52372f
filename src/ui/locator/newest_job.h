#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>

namespace menumaker::ui {

// Runs jobs of one kind on `pool`, one at a time, for the newest wish only. A job
// handed in while another runs asks that one to stop and waits for it to end; a job still
// waiting when a newer one comes is dropped unrun, with what it holds. Only the newest job's
// result is handed to `done`, on the owner's thread; a job stopped or dropped gives none.
// A job running when its owner goes is asked to stop and ends on its own.
template <typename Result> class NewestJob
{
public:
    using Job = std::function<Result(std::stop_token)>;

    NewestJob(QObject *owner, QThreadPool &pool, std::function<void(Result)> done)
        : pool_(pool), watcher_(new QFutureWatcher<void>(owner)), done_(std::move(done))
    {
        QObject::connect(watcher_, &QFutureWatcherBase::finished, owner, [this] { ended(); });
    }
    ~NewestJob()
    {
        stop();
        delete watcher_;
    }
    NewestJob(const NewestJob &) = delete;
    NewestJob &operator=(const NewestJob &) = delete;

    void run(Job job)
    {
        if (slot_) {
            stopRunning();
            waiting_ = std::move(job);
            return;
        }
        start(std::move(job));
    }

    // The job under way is asked to stop and the waiting one dropped: no result comes.
    void stop()
    {
        stopRunning();
        waiting_.reset();
    }

    // True from `run` until the newest job's result is handed on or it is stopped.
    bool isBusy() const { return wanted_ || waiting_.has_value(); }

private:
    // The result goes through a slot of its own rather than the future, so that nothing keeps
    // it once it is handed on or dropped.
    using Slot = std::shared_ptr<std::optional<Result>>;

    void start(Job job)
    {
        stopSource_ = std::stop_source();
        wanted_ = true;
        slot_ = std::make_shared<std::optional<Result>>();
        watcher_->setFuture(
            QtConcurrent::run(&pool_, [job = std::move(job), stop = stopSource_.get_token(),
                                       slot = slot_] { slot->emplace(job(stop)); }));
    }

    void stopRunning()
    {
        stopSource_.request_stop();
        wanted_ = false;
    }

    void ended()
    {
        std::optional<Result> result;
        if (std::exchange(wanted_, false) && slot_)
            result = std::move(*slot_);
        slot_.reset();
        if (waiting_)
            start(*std::exchange(waiting_, std::nullopt));
        if (result)
            done_(std::move(*result));
    }

    QThreadPool &pool_;
    QFutureWatcher<void> *watcher_;
    std::function<void(Result)> done_;
    std::stop_source stopSource_;
    Slot slot_;
    bool wanted_ = false;
    std::optional<Job> waiting_;
};

} // namespace menumaker::ui
