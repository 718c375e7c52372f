#include "ui/locator/screen_rect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace menumaker::ui {

namespace {

QPoint HeldToScreen(QPoint corner)
{
    return {std::clamp(corner.x(), 0, kScreenWidth), std::clamp(corner.y(), 0, kScreenHeight)};
}

} // namespace

QPoint FloorPoint(QPointF position)
{
    return {static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))};
}

QRect MeasuredRect(QPoint corner, QPoint otherCorner)
{
    const QPoint a = HeldToScreen(corner);
    const QPoint b = HeldToScreen(otherCorner);
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(a.x() - b.x()),
            std::abs(a.y() - b.y())};
}

std::string SignPositionText(int value)
{
    const std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    return (value < 0 ? "-" : " ") + digits;
}

} // namespace menumaker::ui
