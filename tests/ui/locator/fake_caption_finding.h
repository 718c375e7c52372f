#pragma once

// A caption finder for the window tests: it answers with the regions and captions it is
// given, at once or only when the test lets it, and counts its jobs.

#include "model/screen.h"
#include "ui/locator/caption_finding.h"

#include <QRect>
#include <QSize>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace locator_test {

class FakeCaptionFinding : public menumaker::ui::CaptionFinding
{
public:
    // What becomes of one kind of job: looks at pictures, or searches for captions.
    struct JobCounts
    {
        int started = 0;
        int running = 0;
        int mostAtOnce = 0;
        // Ended early because it was asked to stop.
        int stopped = 0;
        int finished = 0;
    };

    FakeCaptionFinding() : state_(std::make_shared<State>()) {}

    // Every picture has these boxes; a point in none of them has no region.
    void setRegions(std::vector<QRect> regions)
    {
        std::lock_guard lock(state_->mutex);
        state_->regions = std::move(regions);
    }
    // The captions found and where; the others are not found, for `reason`.
    void setCaptions(std::map<std::string, QRect> captions, QString reason = "not on the picture")
    {
        std::lock_guard lock(state_->mutex);
        state_->captions = std::move(captions);
        state_->reason = std::move(reason);
    }

    // Jobs of the kind wait, once started, until they are let go or asked to stop.
    void holdLooks(bool hold) { setHeld(&State::looksHeld, hold); }
    void holdSearches(bool hold) { setHeld(&State::searchesHeld, hold); }

    JobCounts looks() const { return counts(&State::looks); }
    JobCounts searches() const { return counts(&State::searches); }
    // Looked-at pictures that still exist, and the pixels they hold.
    int picturesAlive() const { return counts(&State::picturesAlive); }
    qint64 pixelsHeld() const { return counts(&State::pixelsHeld); }

    std::shared_ptr<const menumaker::ui::LookedAtPicture>
    lookAt(const QImage &image, std::stop_token stop) const override
    {
        if (!state_->work(&State::looks, &State::looksHeld, stop))
            return nullptr;
        return std::make_shared<const Picture>(state_, image.size());
    }

private:
    struct State
    {
        mutable std::mutex mutex;
        std::condition_variable changed;
        std::vector<QRect> regions;
        std::map<std::string, QRect> captions;
        QString reason;
        bool looksHeld = false;
        bool searchesHeld = false;
        JobCounts looks;
        JobCounts searches;
        int picturesAlive = 0;
        qint64 pixelsHeld = 0;

        // One job from start to end; false when it was stopped.
        bool work(JobCounts State::*kind, bool State::*held, const std::stop_token &stop)
        {
            std::unique_lock lock(mutex);
            JobCounts &counts = this->*kind;
            ++counts.started;
            counts.mostAtOnce = std::max(counts.mostAtOnce, ++counts.running);
            // The stop is looked at every few milliseconds, not heard through a stop callback:
            // with libstdc++ 12 for Windows, the end of a callback that ran on another thread
            // can be waited for for ever.
            while (this->*held && !stop.stop_requested())
                changed.wait_for(lock, std::chrono::milliseconds(2));
            --counts.running;
            const bool stopped = stop.stop_requested();
            ++(stopped ? counts.stopped : counts.finished);
            changed.notify_all();
            return !stopped;
        }
    };

    class Picture : public menumaker::ui::LookedAtPicture
    {
    public:
        Picture(std::shared_ptr<State> state, QSize size)
            : state_(std::move(state)), size_(size), pixels_(qint64(size.width()) * size.height())
        {
            std::lock_guard lock(state_->mutex);
            ++state_->picturesAlive;
            state_->pixelsHeld += pixels_;
        }
        ~Picture() override
        {
            std::lock_guard lock(state_->mutex);
            --state_->picturesAlive;
            state_->pixelsHeld -= pixels_;
        }

        std::optional<menumaker::ScreenRect> regionAt(QPoint point) const override
        {
            std::lock_guard lock(state_->mutex);
            for (const QRect &region : state_->regions)
                if (region.contains(point))
                    return toScreen(region);
            return std::nullopt;
        }

        menumaker::ui::FoundCaptions findCaptions(const std::vector<std::string> &captions,
                                                  std::stop_token stop) const override
        {
            menumaker::ui::FoundCaptions found;
            found.croppedToScreen = size_.width() > menumaker::kScreenWidth ||
                                    size_.height() > menumaker::kScreenHeight;
            if (!state_->work(&State::searches, &State::searchesHeld, stop)) {
                found.stopped = true;
                return found;
            }
            std::lock_guard lock(state_->mutex);
            for (const std::string &caption : captions) {
                const auto place = state_->captions.find(caption);
                const bool known = place != state_->captions.end();
                found.rects.push_back(known ? std::optional(toScreen(place->second))
                                            : std::nullopt);
                found.reasons.push_back(known ? QString() : state_->reason);
            }
            return found;
        }

    private:
        static menumaker::ScreenRect toScreen(const QRect &rect)
        {
            return {rect.left(), rect.top(), rect.width(), rect.height()};
        }

        std::shared_ptr<State> state_;
        QSize size_;
        qint64 pixels_;
    };

    void setHeld(bool State::*held, bool hold)
    {
        std::lock_guard lock(state_->mutex);
        (*state_).*held = hold;
        state_->changed.notify_all();
    }

    template <typename T> T counts(T State::*member) const
    {
        std::lock_guard lock(state_->mutex);
        return (*state_).*member;
    }

    std::shared_ptr<State> state_;
};

} // namespace locator_test
