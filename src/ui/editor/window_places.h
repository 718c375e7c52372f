#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace menumaker::ui {

// Where the editor and the locator go on the desktop. Every place is a window frame's
// top-left corner; `areas` are the screens' available areas, the primary screen's first.

// Beside `editor`: to its right where the screen that shows it has room for a window of
// `size`, else to its left, else on the side with more room, kept on that screen.
QPoint PlaceBeside(const QRect &editor, QSize size, const QList<QRect> &areas);

// `frame` moved the least that puts it whole on the screen that shows most of it, or on the
// primary screen when no screen shows it; a frame larger than the screen keeps its top-left
// corner on it.
QPoint PlaceOnScreen(const QRect &frame, const QList<QRect> &areas);

// The editor's place when nothing is remembered: with a window of `besideSize` to its right,
// the two together centred on `area`.
QPoint FirstPlace(QSize editorSize, QSize besideSize, const QRect &area);

// The available areas of the screens there are now, the primary screen's first.
QList<QRect> AvailableScreenAreas();

} // namespace menumaker::ui
