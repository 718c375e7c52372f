/*
 * Works out window positions from frame rectangles alone; only AvailableScreenAreas() asks Qt
 * about the real screens. Given several areas, a function first settles on the one that shows most
 * of the frame, and HeldInside() then pulls a position that does not fit back onto it.
 */
#include "ui/editor/window_places.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace menumaker::ui {

namespace {

// Between the two windows' frames.
constexpr int kGap = 8;

qint64 AreaOf(const QRect &rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

// The area that shows most of `frame`; the first when none shows any of it.
QRect AreaShowing(const QRect &frame, const QList<QRect> &areas)
{
    // With no areas the frame stands in for one, so PlaceOnScreen() leaves it where it is.
    if (areas.isEmpty())
        return frame;
    QRect best = areas.first();
    qint64 shown = 0;
    // Only a strictly larger part replaces the choice, so on a tie the earlier area wins.
    for (const QRect &area : areas)
        if (const qint64 part = AreaOf(area.intersected(frame)); part > shown) {
            shown = part;
            best = area;
        }
    return best;
}

QPoint HeldInside(const QRect &frame, const QRect &area)
{
    // In an area from 0 to 1919, a frame 400 wide at 1700 moves to 1520. One 2000 wide would get
    // -80, which the outer max turns into 0; swapping min and max would lose the top-left corner
    // instead.
    const int left =
        std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    return {left, top};
}

} // namespace

QPoint PlaceBeside(const QRect &editor, QSize size, const QList<QRect> &areas)
{
    const QRect area = AreaShowing(editor, areas);
    // An editor whose last column is 799 puts the window at 808, with columns 800 to 807 free
    // between them.
    const QRect right(QPoint(editor.right() + 1 + kGap, editor.top()), size);
    const QRect left(QPoint(editor.left() - kGap - size.width(), editor.top()), size);
    if (area.contains(right))
        return right.topLeft();
    if (area.contains(left))
        return left.topLeft();
    // Neither place fits whole, in width or in height, so the window may end up covering part of
    // the editor. Equal room goes to the right.
    const bool moreRoomRight = area.right() - editor.right() >= editor.left() - area.left();
    return HeldInside(moreRoomRight ? right : left, area);
}

QPoint PlaceOnScreen(const QRect &frame, const QList<QRect> &areas)
{
    return HeldInside(frame, AreaShowing(frame, areas));
}

QPoint FirstPlace(QSize editorSize, QSize besideSize, const QRect &area)
{
    const QSize both(editorSize.width() + kGap + besideSize.width(),
                     std::max(editorSize.height(), besideSize.height()));
    // The pair's corner is also the editor's, so when the two are too wide for the area, it is the
    // second window that runs over the edge.
    const QRect centred(area.center() - QPoint(both.width() / 2, both.height() / 2), both);
    return HeldInside(centred, area);
}

QList<QRect> AvailableScreenAreas()
{
    QList<QRect> areas;
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        areas << primary->availableGeometry();
    for (const QScreen *screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            areas << screen->availableGeometry();
    return areas;
}

} // namespace menumaker::ui
