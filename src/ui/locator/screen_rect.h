#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <string>

namespace menumaker::ui {

// The host screen the rectangles are measured on, in screen units.
inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// The position in whole units: each coordinate rounded down.
QPoint FloorPoint(QPointF position);

// The rectangle between two corners, each first held inside the screen: left and top are the
// smaller coordinates, width and height are never negative.
QRect MeasuredRect(QPoint corner, QPoint otherCorner);

// A whole number as the rectangle texts hold it: a blank in front of zero or a positive
// number, a minus sign in front of a negative one.
std::string SignPositionText(int value);

} // namespace menumaker::ui
