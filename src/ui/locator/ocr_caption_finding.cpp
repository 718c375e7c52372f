/*
 * Adapts the caption finder to the locator's interfaces. Looking at an image builds an object that
 * keeps a finder for that one image, and later region and caption queries run against it. Pixel
 * rectangles are turned into screen rectangles on the way out, and one that has no screen form
 * counts as not found.
 */
#include "detect/caption_finder.h"
#include "detect/not_found.h"
#include "detect/reader_pool.h"
#include "ui/finder_image/finder_image.h"
#include "ui/locator/caption_finding.h"

#include <string_view>

namespace menumaker::ui {

namespace {

class OcrLookedAtPicture : public LookedAtPicture
{
public:
    OcrLookedAtPicture(const QImage &image, std::stop_token stop)
        : finder_(ToRgb8Image(image), std::move(stop))
    {}

    std::optional<ScreenRect> regionAt(QPoint point) const override
    {
        const std::optional<detect::PixelRect> region = finder_.regionAt(point.x(), point.y());
        return region ? OnScreen(*region) : std::nullopt;
    }

    FoundCaptions findCaptions(const std::vector<std::string> &captions,
                               std::stop_token stop) const override
    {
        // This token covers the one search; the token given to the constructor went to the finder
        // for the look itself.
        const detect::CaptionResults results = finder_.findCaptions(captions, std::move(stop));
        FoundCaptions found;
        found.stopped = results.stopped;
        found.croppedToScreen = finder_.croppedToScreen();
        if (results.problem)
            found.problem = QString::fromStdString(*results.problem);
        // The finder's lists may be shorter than the captions, so each index is checked. With
        // three captions and two entries in each list, the third gets no rectangle and the
        // NothingLooked reason.
        for (std::size_t i = 0; i < captions.size(); ++i) {
            const std::optional<ScreenRect> rect = i < results.rects.size() && results.rects[i]
                                                       ? OnScreen(*results.rects[i])
                                                       : std::nullopt;
            const detect::NotFound reason =
                i < results.reasons.size() ? results.reasons[i] : detect::NotFound::NothingLooked;
            // Both lists grow together, so entry i of each belongs to caption i; a found caption
            // has a null reason string.
            found.rects.push_back(rect);
            found.reasons.push_back(rect ? QString() : reasonText(reason));
        }
        return found;
    }

private:
    static QString reasonText(detect::NotFound reason)
    {
        const std::string_view text = detect::NotFoundText(reason);
        // The length is passed because a string_view need not end in a null character.
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    }

    detect::CaptionFinder finder_;
};

class OcrFinding : public CaptionFinding
{
public:
    std::shared_ptr<const LookedAtPicture> lookAt(const QImage &image,
                                                  std::stop_token stop) const override
    {
        // A stop asked for before the look begins gives a null pointer, so callers must test the
        // result.
        if (stop.stop_requested())
            return nullptr;
        // Opening Tesseract takes about as long as looking at the picture: a reader opened
        // beside the look is ready for the first search.
        const detect::ReaderAhead reader = detect::OpenReaderAhead();
        // The reader above is a named local so that it lives until this construction is done.
        return std::make_shared<const OcrLookedAtPicture>(image, std::move(stop));
    }
};

} // namespace

std::shared_ptr<const CaptionFinding> OcrCaptionFinding()
{
    // Made on the first call and shared by later ones; it has no fields, so callers share no state
    // through it.
    static const auto finding = std::make_shared<const OcrFinding>();
    return finding;
}

} // namespace menumaker::ui
