#pragma once

#include "model/screen.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace menumaker::ui {

// What one search for captions gave: for each caption asked for its rectangle on the screen,
// or nothing and why not.
struct FoundCaptions
{
    std::vector<std::optional<ScreenRect>> rects;
    // In words, for each caption not found; empty for those found.
    std::vector<QString> reasons;
    // Why no search could be made at all; empty when one was.
    QString problem;
    // The search ended early, being no longer wanted.
    bool stopped = false;
    // Only the screen's area of a larger picture was looked at.
    bool croppedToScreen = false;
};

// One picture as the caption finder has looked at it: its boxes and lines of text, at once,
// and the captions among them, which takes reading. Both may be asked on any thread.
class LookedAtPicture
{
public:
    virtual ~LookedAtPicture() = default;
    // The box or line of text under `point`, on the screen.
    virtual std::optional<ScreenRect> regionAt(QPoint point) const = 0;
    // Ends early, with `stopped` set, once `stop` is asked.
    virtual FoundCaptions findCaptions(const std::vector<std::string> &captions,
                                       std::stop_token stop) const = 0;
};

// Looks at pictures for captions. The windows take it as a whole so that their tests can
// hand in one that answers at once, or when told.
class CaptionFinding
{
public:
    virtual ~CaptionFinding() = default;
    // Looks at the picture's boxes and lines of text; may take a while, and ends early with
    // nothing to find on once `stop` is asked. Runs on any thread.
    virtual std::shared_ptr<const LookedAtPicture> lookAt(const QImage &image,
                                                          std::stop_token stop) const = 0;
};

// The caption finder that reads with Tesseract.
std::shared_ptr<const CaptionFinding> OcrCaptionFinding();

} // namespace menumaker::ui
