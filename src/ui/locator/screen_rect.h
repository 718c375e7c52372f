#pragma once

#include "model/screen.h"

#include <QPoint>
#include <QRect>
#include <string>
#include <string_view>

namespace menumaker::ui {

using menumaker::kScreenHeight;
using menumaker::kScreenWidth;

// The rectangle between two corners, each first held inside the screen: left and top are the
// smaller coordinates, width and height are never negative.
QRect MeasuredRect(QPoint corner, QPoint otherCorner);

// The rectangle four texts give, each read as the menu file reads a number and rounded to a
// whole unit, then held inside the screen: left and top on it, width and height from zero to
// what remains of the screen.
QRect RectFromTexts(std::string_view left, std::string_view top, std::string_view width,
                    std::string_view height);

// `rect` moved by `dx`, `dy`, without leaving the screen.
QRect MovedOnScreen(const QRect &rect, int dx, int dy);

// `rect` with its right and bottom edges moved by `dw`, `dh`, never narrower than nothing nor
// beyond the screen.
QRect ResizedOnScreen(const QRect &rect, int dw, int dh);

ScreenRect ToScreenRect(const QRect &rect);

} // namespace menumaker::ui
