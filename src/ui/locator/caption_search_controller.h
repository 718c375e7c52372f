#pragma once

#include "model/screen.h"
#include "ui/locator/caption_finding.h"
#include "ui/locator/newest_job.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QThreadPool>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace menumaker::ui {

// What lies under a point of the picture, as far as it is known yet.
struct RegionAnswer
{
    // The picture is still being looked at: nothing is known yet.
    bool stillLooking = false;
    std::optional<ScreenRect> region;
};

// The caption finder over the picture shown, beside the window: a new picture is looked at on
// a thread of its own, so showing it waits for nothing, and so is every search for captions.
// Work for a picture or a search no longer wanted is asked to stop and its result dropped;
// at most one look at a picture and one search run at a time, each on a thread of its own.
class CaptionSearchController : public QObject
{
    Q_OBJECT

public:
    explicit CaptionSearchController(std::shared_ptr<const CaptionFinding> finding,
                                     QObject *parent = nullptr);
    ~CaptionSearchController() override;

    // Starts looking at the picture's boxes and lines of text; a null image leaves nothing to
    // find on. The look and the search under way for the picture before are stopped.
    void setImage(const QImage &image);
    bool hasPicture() const { return hasPicture_; }
    bool isLooking() const { return looking_; }

    // At once: the region under `point`, or that the picture is still being looked at.
    RegionAnswer regionAt(QPoint point) const;

    // Starts looking for `captions`, once the picture has been looked at; false when there is
    // no picture or a search is under way.
    bool start(std::vector<std::string> captions);
    bool isRunning() const { return running_; }
    // The search under way is stopped unheard: `finished` does not come for it.
    void drop();

signals:
    void lookingChanged(bool looking);
    void runningChanged(bool running);
    void finished(const menumaker::ui::FoundCaptions &found);

private:
    void takeLookedAt(std::shared_ptr<const LookedAtPicture> picture);
    void search(std::vector<std::string> captions);
    void takeFound(FoundCaptions found);
    void setLooking(bool looking);
    void setRunning(bool running);

    std::shared_ptr<const CaptionFinding> finding_;
    std::shared_ptr<const LookedAtPicture> picture_;
    bool hasPicture_ = false;
    bool looking_ = false;
    bool running_ = false;
    // A search asked for before the picture had been looked at.
    std::optional<std::vector<std::string>> waitingCaptions_;
    // A thread for each kind of work, kept while the controller lives: Tesseract keeps an
    // engine for each thread that reads, so searches on the threads of a shared pool would
    // load one engine after another. Going, they wait for the work under way, which was
    // asked to stop.
    QThreadPool lookThread_;
    QThreadPool searchThread_;
    NewestJob<std::shared_ptr<const LookedAtPicture>> look_;
    NewestJob<FoundCaptions> search_;
};

} // namespace menumaker::ui
