/*
 * Converts between image pixels, device pixels and Qt's logical units. The grid's conversions all
 * count from the first whole device pixel at or after the picture widget's corner, and the
 * painting transform rounds to its origin the same way, so hit tests and drawing agree. A grid
 * holds fixed values: when the scale, zoom or widget position changes, a new one has to be built.
 */
#include "ui/locator/picture_grid.h"

#include "ui/locator/screen_rect.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace menumaker::ui {

namespace {

// Positions reach the widget through divisions by the scale and back: a device pixel's edge
// may come a hair short of a whole number.
constexpr qreal kHair = 1e-6;

qreal FirstWholeFrom(qreal position)
{
    // Without the hair, 3.0000000001 would round up to 4 and shift the whole grid by one device
    // pixel.
    return std::ceil(position - kHair);
}

int WholeBelow(qreal position)
{
    return static_cast<int>(std::floor(position + kHair));
}

int WholeAbove(qreal position)
{
    return static_cast<int>(std::ceil(position - kHair));
}

QPointF FirstWholeFrom(QPointF position)
{
    return {FirstWholeFrom(position.x()), FirstWholeFrom(position.y())};
}

} // namespace

PictureGrid::PictureGrid(qreal scale, int zoom, QPointF viewInWindow)
    : scale_(scale), zoom_(std::max(zoom, 1)), viewInWindow_(viewInWindow)
{}

QPointF PictureGrid::blocksInView() const
{
    // At scale 1.25 a view 10 units into the window starts at device pixel 12.5, so the blocks
    // start at 13 and the result is 0.5.
    const QPointF view = viewInWindow_ * scale_;
    return FirstWholeFrom(view) - view;
}

QPoint PictureGrid::pixelAt(QPointF inWindow) const
{
    const QPointF device = inWindow * scale_ - FirstWholeFrom(viewInWindow_ * scale_);
    const auto pixel = [this](qreal at) {
        // Divides as a real number and floors, since integer division rounds towards zero: at zoom
        // 2, device pixel -1 must give image pixel -1, not 0.
        return static_cast<int>(std::floor(WholeBelow(at) / static_cast<qreal>(zoom_)));
    };
    return {pixel(device.x()), pixel(device.y())};
}

QRect PictureGrid::coverOf(const QRect &pixels) const
{
    const QPointF start = blocksInView();
    const QPointF topLeft = (start + QPointF(pixels.topLeft()) * zoom_) / scale_;
    const QPointF end =
        (start + QPointF(pixels.x() + pixels.width(), pixels.y() + pixels.height()) * zoom_) /
        scale_;
    // The start rounds down and the end up. At scale 1.25 and zoom 1 with blocks starting at 0,
    // pixels 3 and 4 span 2.4 to 4 units, which gives units 2 and 3. The end loses one because
    // QRect takes its last corner as inclusive.
    const QPoint from(WholeBelow(topLeft.x()), WholeBelow(topLeft.y()));
    return {from, QPoint(WholeAbove(end.x()) - 1, WholeAbove(end.y()) - 1)};
}

QPointF PictureGrid::centreOf(QPoint pixel) const
{
    return (blocksInView() + (QPointF(pixel) + QPointF(0.5, 0.5)) * zoom_) / scale_;
}

QSize PictureGrid::viewSize() const
{
    const QRect screen = coverOf(QRect(0, 0, kScreenWidth, kScreenHeight));
    // Counts from the widget's own corner, so the gap before the first block is included.
    return {screen.right() + 1, screen.bottom() + 1};
}

int ZoomForScale(qreal scale, QSizeF room)
{
    // Scale 1.5 gives 2 and scale 1.25 gives 1.
    int zoom = std::max(1, static_cast<int>(std::floor(scale + 0.5)));
    const auto fits = [&](int z) {
        return kScreenWidth * z / scale <= room.width() + kHair &&
               kScreenHeight * z / scale <= room.height() + kHair;
    };
    // Stops at one even when the picture still does not fit.
    while (zoom > 1 && !fits(zoom))
        --zoom;
    return zoom;
}

QTransform BlockTransform(const QPainter &painter, QPointF offset, int zoom)
{
    // This includes any world transform already on the painter, so call it before setting one.
    const QTransform toDevice = painter.deviceTransform();
    const QPointF blocks = FirstWholeFrom(toDevice.map(-offset));
    // Qt applies the factors left to right: scale to blocks, move to the block origin, then undo
    // the device mapping that the painter will add again.
    return QTransform::fromScale(zoom, zoom) * QTransform::fromTranslate(blocks.x(), blocks.y()) *
           toDevice.inverted();
}

std::vector<QPoint> EdgePixels(const QRect &pixels)
{
    std::vector<QPoint> edge;
    if (pixels.isEmpty())
        return edge;
    const int left = pixels.left();
    const int top = pixels.top();
    const int right = pixels.right();
    const int bottom = pixels.bottom();
    for (int x = left; x <= right; ++x)
        edge.emplace_back(x, top);
    for (int y = top + 1; y <= bottom; ++y)
        edge.emplace_back(right, y);
    // A single row was fully listed by the top pass, and a single column by the right pass, so
    // these two checks prevent repeats. A 3 x 3 rectangle gives 3 + 2 + 2 + 1 = 8 pixels.
    if (bottom > top)
        for (int x = right - 1; x >= left; --x)
            edge.emplace_back(x, bottom);
    if (right > left)
        for (int y = bottom - 1; y > top; --y)
            edge.emplace_back(left, y);
    return edge;
}

bool MayChangeScale(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        return true;
    default:
        return false;
    }
}

} // namespace menumaker::ui
