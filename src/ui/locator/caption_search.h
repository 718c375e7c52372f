#pragma once

#include "model/screen.h"

#include <QFuture>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

template <typename T> class QFutureWatcher;

namespace menumaker::detect {
class CaptionFinder;
struct CaptionResults;
} // namespace menumaker::detect

namespace menumaker::ui {

// The captions of one search: for each caption asked for its rectangle on the screen, or
// nothing; `problem` says why no search could be made.
struct FoundCaptions
{
    std::vector<std::optional<ScreenRect>> rects;
    QString problem;
};

// The caption finder over the picture shown: the region under a click at once, and the
// search for every caption on a thread of its own. The finder looks at a new picture on a
// thread too, so showing it waits for nothing; a click that comes before it is done waits
// for it. The finder keeps its own copy of the picture, so a search may outlive this object;
// its result then goes nowhere.
class CaptionSearch : public QObject
{
    Q_OBJECT

public:
    explicit CaptionSearch(QObject *parent = nullptr);
    ~CaptionSearch() override;

    // Starts looking at the picture's boxes and lines of text; a null image leaves nothing
    // to find on. A search under way is dropped.
    void setImage(const QImage &image);
    bool hasPicture() const { return finder_.isValid(); }

    // The box or line of text under `point`, on the screen.
    std::optional<ScreenRect> regionAt(QPoint point) const;

    // Starts looking for `captions`; false when there is no picture or a search is under way.
    bool start(std::vector<std::string> captions);
    bool isRunning() const { return running_; }
    // The search under way ends unheard: `finished` does not come for it.
    void drop();

signals:
    void runningChanged(bool running);
    void finished(const menumaker::ui::FoundCaptions &found);

private:
    void takeResult();
    void replaceWatcher();

    QFuture<std::shared_ptr<const detect::CaptionFinder>> finder_;
    QFutureWatcher<detect::CaptionResults> *watcher_ = nullptr;
    bool running_ = false;
};

} // namespace menumaker::ui
