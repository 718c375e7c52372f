/*
 * Makes and changes rectangles that stay inside the screen. Positions may equal kScreenWidth or
 * kScreenHeight themselves, so they are edges between pixels rather than pixels.
 */
#include "ui/locator/screen_rect.h"

#include "formats/value_to_bytes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace menumaker::ui {

namespace {

QPoint HeldToScreen(QPoint corner)
{
    return {std::clamp(corner.x(), 0, kScreenWidth), std::clamp(corner.y(), 0, kScreenHeight)};
}

// A number text in whole units; the bounds keep any text, however large, in range of int.
int WholeUnits(std::string_view text)
{
    const double value = menumaker::ReadNumber(text);
    // NaN has to go before the clamp, which would let it through to a cast that is undefined for
    // it.
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::nearbyint(std::clamp(value, -1e6, 1e6)));
}

QRect HeldToScreen(int left, int top, int width, int height)
{
    // The position is settled first because it limits the size: with a screen 640 wide, left 600
    // and width 100 give width 40.
    left = std::clamp(left, 0, kScreenWidth);
    top = std::clamp(top, 0, kScreenHeight);
    return {left, top, std::clamp(width, 0, kScreenWidth - left),
            std::clamp(height, 0, kScreenHeight - top)};
}

} // namespace

QRect MeasuredRect(QPoint corner, QPoint otherCorner)
{
    const QPoint a = HeldToScreen(corner);
    const QPoint b = HeldToScreen(otherCorner);
    // The size is the plain distance between the corners: x 75 and x 10 give left 10, width 65.
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(a.x() - b.x()),
            std::abs(a.y() - b.y())};
}

QRect RectFromTexts(std::string_view left, std::string_view top, std::string_view width,
                    std::string_view height)
{
    return HeldToScreen(WholeUnits(left), WholeUnits(top), WholeUnits(width), WholeUnits(height));
}

QRect MovedOnScreen(const QRect &rect, int dx, int dy)
{
    // The rectangle must be no larger than the screen, or the upper bound falls below 0, which
    // std::clamp does not allow.
    return {std::clamp(rect.left() + dx, 0, kScreenWidth - rect.width()),
            std::clamp(rect.top() + dy, 0, kScreenHeight - rect.height()), rect.width(),
            rect.height()};
}

QRect ResizedOnScreen(const QRect &rect, int dw, int dh)
{
    return HeldToScreen(rect.left(), rect.top(), rect.width() + dw, rect.height() + dh);
}

ScreenRect ToScreenRect(const QRect &rect)
{
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

} // namespace menumaker::ui
