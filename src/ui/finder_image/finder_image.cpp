/*
 * Carries pictures from Qt to the caption finder's plain types and its rectangles back to screen
 * coordinates, and words two messages about the search.
 */
#include "ui/finder_image/finder_image.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>

namespace menumaker::ui {

detect::Rgb8Image ToRgb8Image(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    detect::Rgb8Image result;
    result.width = rgb.width();
    result.height = rgb.height();
    const auto rowBytes = static_cast<std::size_t>(rgb.width()) * 3;
    result.rgb.resize(rowBytes * static_cast<std::size_t>(rgb.height()));
    // QImage pads each line to a multiple of 4 bytes while the result is packed, so rows are
    // copied one by one: a picture 5 pixels wide has 15 bytes of colour in a line of 16. A null
    // picture copies nothing.
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(result.rgb.data() + rowBytes * static_cast<std::size_t>(y),
                    rgb.constScanLine(y), rowBytes);
    return result;
}

std::optional<ScreenRect> OnScreen(const detect::PixelRect &rect)
{
    const int left = std::max(rect.left, 0);
    const int top = std::max(rect.top, 0);
    // The right edge comes from the unclipped left: a rectangle at -10 with width 50 ends at 40
    // and keeps a width of 40.
    const int right = std::min(rect.left + rect.width, kScreenWidth);
    const int bottom = std::min(rect.top + rect.height, kScreenHeight);
    if (right <= left || bottom <= top)
        return std::nullopt;
    return ScreenRect{left, top, right - left, bottom - top};
}

QString NoCaptionSearchText(const QString &problem)
{
    // Translations are looked up by this context and the source text together, so changing either
    // loses the existing ones.
    return QCoreApplication::translate("menumaker::ui::CaptionFinder",
                                       "No caption could be looked for: %1")
        .arg(problem);
}

QString CroppedToScreenText()
{
    return QCoreApplication::translate("menumaker::ui::CaptionFinder",
                                       "The picture is larger than the screen: only its top-left "
                                       "%1 x %2, the screen's area, was looked at.")
        .arg(kScreenWidth)
        .arg(kScreenHeight);
}

} // namespace menumaker::ui
