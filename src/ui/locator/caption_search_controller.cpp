/*
 * Takes one picture at a time through a look and then through searches, each on its own single
 * thread. Captions asked for during the look are kept in waitingCaptions_ and searched for once
 * takeLookedAt has the picture. From the caller's side such a search is already running, so a
 * second start is refused and drop discards the waiting captions too.
 */
#include "ui/locator/caption_search_controller.h"

#include <utility>

namespace menumaker::ui {

CaptionSearchController::CaptionSearchController(std::shared_ptr<const CaptionFinding> finding,
                                                 QObject *parent)
    : QObject(parent), finding_(std::move(finding)),
      look_(this, lookThread_,
            [this](std::shared_ptr<const LookedAtPicture> picture) {
                takeLookedAt(std::move(picture));
            }),
      search_(this, searchThread_, [this](FoundCaptions found) { takeFound(std::move(found)); })
{
    // One thread at most makes jobs of a kind run one after another; an expiry of -1 keeps that
    // thread when idle, and with it the engine tied to it.
    for (QThreadPool *thread : {&lookThread_, &searchThread_}) {
        thread->setMaxThreadCount(1);
        thread->setExpiryTimeout(-1);
    }
}

// Work still running is asked to stop, and waited for; nothing of it comes back.
CaptionSearchController::~CaptionSearchController() = default;

void CaptionSearchController::setImage(const QImage &image)
{
    drop();
    picture_.reset();
    hasPicture_ = !image.isNull();
    if (!hasPicture_) {
        look_.stop();
        setLooking(false);
        return;
    }
    look_.run([finding = finding_, image](std::stop_token stop) {
        return finding->lookAt(image, std::move(stop));
    });
    setLooking(true);
}

RegionAnswer CaptionSearchController::regionAt(QPoint point) const
{
    if (looking_)
        return {true, std::nullopt};
    if (!picture_)
        return {};
    return {false, picture_->regionAt(point)};
}

bool CaptionSearchController::start(std::vector<std::string> captions)
{
    if (!hasPicture_ || running_)
        return false;
    // Set before searching, because search() can end within the call when there is no picture to
    // read; set afterwards, it would stay true with nothing left to clear it.
    setRunning(true);
    if (looking_)
        waitingCaptions_ = std::move(captions);
    else
        search(std::move(captions));
    return true;
}

void CaptionSearchController::drop()
{
    search_.stop();
    waitingCaptions_.reset();
    setRunning(false);
}

void CaptionSearchController::takeLookedAt(std::shared_ptr<const LookedAtPicture> picture)
{
    // Stored before lookingChanged goes out, so a listener that asks regionAt at once gets an
    // answer from this picture.
    picture_ = std::move(picture);
    setLooking(false);
    if (waitingCaptions_)
        search(*std::exchange(waitingCaptions_, std::nullopt));
}

void CaptionSearchController::search(std::vector<std::string> captions)
{
    // The look can end without a picture; the search then still ends with `finished`, carrying the
    // problem in words.
    if (!picture_) {
        FoundCaptions none;
        none.problem = tr("the picture could not be looked at");
        takeFound(std::move(none));
        return;
    }
    search_.run([picture = picture_, captions = std::move(captions)](std::stop_token stop) {
        return picture->findCaptions(captions, std::move(stop));
    });
}

void CaptionSearchController::takeFound(FoundCaptions found)
{
    setRunning(false);
    emit finished(found);
}

void CaptionSearchController::setLooking(bool looking)
{
    if (looking == looking_)
        return;
    looking_ = looking;
    emit lookingChanged(looking);
}

void CaptionSearchController::setRunning(bool running)
{
    if (running == running_)
        return;
    running_ = running;
    emit runningChanged(running);
}

} // namespace menumaker::ui
