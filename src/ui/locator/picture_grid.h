#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QTransform>
#include <vector>

class QEvent;
class QPainter;

namespace menumaker::ui {

// How the picture's pixels lie on the display: each image pixel is one block of zoom x zoom
// device pixels, and the blocks start on a whole device pixel, so no pixel is smoothed or
// drawn wider than its neighbours at any display scale. Positions in the window and in the
// picture widget are in Qt's logical units; `scale` device pixels make one unit.
class PictureGrid
{
public:
    PictureGrid() = default;
    // The grid of a picture widget whose top-left corner lies at `viewInWindow` in its window.
    PictureGrid(qreal scale, int zoom, QPointF viewInWindow);

    qreal scale() const { return scale_; }
    int zoom() const { return zoom_; }

    // The image pixel drawn under `inWindow`, a position in the window; outside the picture
    // too, beyond its edges.
    QPoint pixelAt(QPointF inWindow) const;
    // The smallest rectangle of whole units in the picture widget that holds every device
    // pixel of the image pixels of `pixels`.
    QRect coverOf(const QRect &pixels) const;
    // The centre of image pixel `pixel` in the picture widget.
    QPointF centreOf(QPoint pixel) const;
    // The picture widget's size in whole units: enough for every block of the screen.
    QSize viewSize() const;

    bool operator==(const PictureGrid &) const = default;

private:
    // Device pixels from the widget's top-left corner to the first block's.
    QPointF blocksInView() const;

    qreal scale_ = 1.0;
    int zoom_ = 1;
    QPointF viewInWindow_;
};

// The zoom for a display of `scale` device pixels to the unit: the whole number nearest it,
// the larger of two equally near, so the picture keeps about its size in units and a pixel
// is easier to aim at; smaller where the picture would not fit in `room` (units), and never
// below one.
int ZoomForScale(qreal scale, QSizeF room);

// The transform that makes one unit of `painter` one block of `zoom`, at image pixel (0, 0),
// for a painter on a widget whose top-left corner lies `offset` units from the picture
// widget's. What is painted in whole units then covers whole blocks.
QTransform BlockTransform(const QPainter &painter, QPointF offset, int zoom);

// The pixels along the inside of `pixels`' edges, once each, clockwise from the top-left.
std::vector<QPoint> EdgePixels(const QRect &pixels);

// Whether `event` may come with another device pixel ratio: the window went to another screen,
// or its screen changed scale.
bool MayChangeScale(const QEvent &event);

} // namespace menumaker::ui
