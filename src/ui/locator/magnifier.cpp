/*
 * Paints a square of enlarged image pixels in device pixels rather than in Qt's units, so the
 * widget has to be sized from the display scale before it is painted. Both the zoom setter and the
 * call that shows the loupe go through the same sizing step, and painting then reads the stored
 * image, pixel and zoom. The picture, the outline and the outer frame are all placed by one cell
 * formula, which keeps them aligned.
 */
#include "ui/locator/magnifier.h"

#include "ui/locator/picture_grid.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace menumaker::ui {

namespace {

// The frame's line, in device pixels.
constexpr int kBorder = 1;
constexpr int kReach = Magnifier::kPixelsAcross / 2;

int Across(int pictureZoom)
{
    return Magnifier::kPixelsAcross * Magnifier::kZoom * pictureZoom + 2 * kBorder;
}

// A line of one device pixel along the inside of `rect`.
void FillRing(QPainter &painter, const QRect &rect, const QColor &colour)
{
    // Rectangles two pixels or less across have no inside to subtract, so they are filled whole.
    const QRegion ring = QRegion(rect).subtracted(rect.adjusted(1, 1, -1, -1));
    for (const QRect &part : ring)
        painter.fillRect(part, colour);
}

} // namespace

Magnifier::Magnifier(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("magnifier"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    fitCells();
    setAccessibleName(tr("Magnifier"));
    hide();
}

void Magnifier::setPictureZoom(int zoom)
{
    pictureZoom_ = std::max(zoom, 1);
    fitCells();
}

void Magnifier::fitCells()
{
    const qreal scale = devicePixelRatioF();
    // Where the widget starts between two device pixels, the cells start on the next one.
    const qreal start = scale == std::floor(scale) ? 0 : 1;
    // Rounds up so the last device pixel is not cut off: at scale 1.25 and zoom 1, (122 + 1) /
    // 1.25 = 98.4 gives 99 units.
    const int units = static_cast<int>(std::ceil((Across(pictureZoom_) + start) / scale));
    setFixedSize(units, units);
    update();
}

void Magnifier::showAround(const QImage &image, QPoint pixel)
{
    // The display scale may have changed since the last showing, so the size is worked out again
    // each time.
    fitCells();
    image_ = image;
    pixel_ = pixel;
    update();
    show();
    raise();
}

QRect Magnifier::cellRect(int dx, int dy, int pictureZoom)
{
    const int cell = kZoom * pictureZoom;
    return {kBorder + (kReach + dx) * cell, kBorder + (kReach + dy) * cell, cell, cell};
}

void Magnifier::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setWorldTransform(BlockTransform(painter, {}, 1));

    const QRect around(pixel_ - QPoint(kReach, kReach), QSize(kPixelsAcross, kPixelsAcross));
    const QRect source = around.intersected(image_.rect());
    if (!source.isEmpty()) {
        // Near an image edge the crop starts part-way into the loupe. For pixel (2, 0) the wanted
        // area starts at (-5, -7), so the offset is (5, 7) and drawing starts at cell (-2, 0),
        // which is at (41, 57) for zoom 1.
        const QPoint offset = source.topLeft() - around.topLeft();
        const QRect target(
            cellRect(offset.x() - kReach, offset.y() - kReach, pictureZoom_).topLeft(),
            source.size() * kZoom * pictureZoom_);
        painter.drawImage(target, image_, source);
    }

    // The outlined pixel, in black and white so it shows on any colour.
    const QRect cell = cellRect(0, 0, pictureZoom_);
    FillRing(painter, cell, Qt::black);
    FillRing(painter, cell.adjusted(1, 1, -1, -1), Qt::white);

    FillRing(painter, QRect(0, 0, Across(pictureZoom_), Across(pictureZoom_)),
             palette().windowText().color());
}

} // namespace menumaker::ui
