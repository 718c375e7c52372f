#include "detect/caption_finder.h"
#include "ui/finder_image/finder_image.h"
#include "ui/locator/caption_finding.h"

#include <QCoreApplication>

namespace menumaker::ui {

namespace {

class OcrLookedAtPicture : public LookedAtPicture
{
public:
    explicit OcrLookedAtPicture(const QImage &image) : finder_(ToRgb8Image(image)) {}

    std::optional<ScreenRect> regionAt(QPoint point) const override
    {
        const std::optional<detect::PixelRect> region = finder_.regionAt(point.x(), point.y());
        return region ? OnScreen(*region) : std::nullopt;
    }

    FoundCaptions findCaptions(const std::vector<std::string> &captions,
                               std::stop_token stop) const override
    {
        FoundCaptions found;
        if (stop.stop_requested()) {
            found.stopped = true;
            return found;
        }
        const detect::CaptionSearch search = finder_.findCaptions(captions);
        if (search.problem)
            found.problem = QString::fromStdString(*search.problem);
        for (std::size_t i = 0; i < captions.size(); ++i) {
            const std::optional<ScreenRect> rect = i < search.rects.size() && search.rects[i]
                                                       ? OnScreen(*search.rects[i])
                                                       : std::nullopt;
            found.rects.push_back(rect);
            found.reasons.push_back(
                rect ? QString()
                     : QCoreApplication::translate("menumaker::ui::OcrCaptionFinding",
                                                   "no region on the picture reads like it"));
        }
        found.stopped = stop.stop_requested();
        return found;
    }

private:
    detect::CaptionFinder finder_;
};

class OcrFinding : public CaptionFinding
{
public:
    std::shared_ptr<const LookedAtPicture> lookAt(const QImage &image,
                                                  std::stop_token stop) const override
    {
        if (stop.stop_requested())
            return nullptr;
        return std::make_shared<const OcrLookedAtPicture>(image);
    }
};

} // namespace

std::shared_ptr<const CaptionFinding> OcrCaptionFinding()
{
    static const auto finding = std::make_shared<const OcrFinding>();
    return finding;
}

} // namespace menumaker::ui
