/*
 * Runs the caption finder on pool threads and brings what it finds back as signals. A new picture
 * starts a future that yields the finder; a search is a second future that waits for the first,
 * and a watcher reports its end to takeResult. Dropping a search only replaces the watcher, so the
 * work runs on but its result goes unheard.
 */
#include "ui/locator/caption_search.h"

#include "detect/caption_finder.h"
#include "ui/finder_image/finder_image.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace menumaker::ui {

CaptionSearch::CaptionSearch(QObject *parent) : QObject(parent)
{
    replaceWatcher();
}

// The watcher goes with this object; a search still running keeps the finder alive through
// its own reference and ends on its own.
CaptionSearch::~CaptionSearch() = default;

void CaptionSearch::replaceWatcher()
{
    // Deleting the old watcher also cuts its connection to takeResult; that is what silences a
    // search still running, which is not itself cancelled.
    delete watcher_;
    watcher_ = new QFutureWatcher<detect::CaptionResults>(this);
    connect(watcher_, &QFutureWatcherBase::finished, this, &CaptionSearch::takeResult);
}

void CaptionSearch::setImage(const QImage &image)
{
    drop();
    if (image.isNull()) {
        finder_ = {};
        return;
    }
    finder_ = QtConcurrent::run(
        [image] { return std::make_shared<const detect::CaptionFinder>(ToRgb8Image(image)); });
}

std::optional<ScreenRect> CaptionSearch::regionAt(QPoint point) const
{
    if (!hasPicture())
        return std::nullopt;
    const std::optional<detect::PixelRect> region =
        finder_.result()->regionAt(point.x(), point.y());
    if (!region)
        return std::nullopt;
    return OnScreen(*region);
}

bool CaptionSearch::start(std::vector<std::string> captions)
{
    if (!hasPicture() || isRunning())
        return false;
    // The future is captured by value, so the search keeps its finder even if setImage assigns
    // another, and any wait for the finder happens on the pool thread.
    watcher_->setFuture(QtConcurrent::run([finder = finder_, captions = std::move(captions)] {
        return finder.result()->findCaptions(captions);
    }));
    running_ = true;
    emit runningChanged(true);
    return true;
}

void CaptionSearch::drop()
{
    if (!isRunning())
        return;
    replaceWatcher();
    running_ = false;
    emit runningChanged(false);
}

void CaptionSearch::takeResult()
{
    const detect::CaptionResults search = watcher_->result();
    FoundCaptions found;
    if (search.problem)
        found.problem = QString::fromStdString(*search.problem);
    for (const std::optional<detect::PixelRect> &rect : search.rects)
        found.rects.push_back(rect ? OnScreen(*rect) : std::nullopt);
    // Ready for the next search before anyone hears of this one.
    replaceWatcher();
    // Cleared before either signal goes out, so a listener to `finished` can start the next search
    // from its slot.
    running_ = false;
    emit runningChanged(false);
    emit finished(found);
}

} // namespace menumaker::ui
