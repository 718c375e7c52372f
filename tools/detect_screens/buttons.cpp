/*
 * Paints one button straight onto an image and tells which colours its face shows. PaintButton
 * works from the back forward: shadow, face, then the frame over the face's outer pixels, so the
 * order of the steps matters. Rounded faces draw a frame of their own and leave early. FaceColours
 * repeats the lighter and darker factors used in painting, so a change to one has to be made in
 * the other.
 */
#include "buttons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>

namespace menumaker::screens {
namespace {

// Two L-shaped polygons, light for top and left, dark for bottom and right, meet on diagonals at
// the top right and bottom left corners.
void PaintBevel(QPainter &painter, const QRect &box, const QColor &fill, int bevel)
{
    const QColor light = fill.lighter(160);
    const QColor dark = fill.darker(200);
    // QRect's right() and bottom() name the last pixel inside, while the polygons need the outer
    // edge: a box at 10, 20 wide, has right() 29 and r 30.
    const int l = box.left(), t = box.top(), r = box.right() + 1, b = box.bottom() + 1;
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawPolygon(
        QPolygon({QPoint(l, t), QPoint(r, t), QPoint(r - bevel, t + bevel),
                  QPoint(l + bevel, t + bevel), QPoint(l + bevel, b - bevel), QPoint(l, b)}));
    painter.setBrush(dark);
    painter.drawPolygon(
        QPolygon({QPoint(r, b), QPoint(l, b), QPoint(l + bevel, b - bevel),
                  QPoint(r - bevel, b - bevel), QPoint(r - bevel, t + bevel), QPoint(r, t)}));
}

void PaintFrame(QPainter &painter, const QRect &box, const QColor &colour, int width)
{
    for (int i = 0; i < width; ++i) {
        painter.setPen(QPen(colour, 1));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel pen makes drawRect cover one pixel more than the rectangle's width and
        // height, hence the extra -1. Each ring lies one pixel further in, so the frame never
        // leaves the box.
        painter.drawRect(box.adjusted(i, i, -1 - i, -1 - i));
    }
}

} // namespace

void PaintButton(QImage &image, const QRect &box, const ButtonLook &look)
{
    QPainter painter(&image);
    if (look.shadowDepth > 0) {
        // The shadow falls beside the button only: right of it and below it.
        const QRect cast = box.translated(look.shadowDepth, look.shadowDepth);
        const QColor shade(0, 0, 0, look.shadowAlpha);
        painter.fillRect(QRect(box.right() + 1, cast.top(), look.shadowDepth, cast.height()),
                         shade);
        // The strip on the right already holds the corner, so this one stops short of it; a
        // translucent shade laid twice would be darker there. For a 100 by 20 box at 0,0 and depth
        // 3, the right strip spans x 100 to 102 and this one x 3 to 99.
        painter.fillRect(
            QRect(cast.left(), box.bottom() + 1, cast.width() - look.shadowDepth, look.shadowDepth),
            shade);
    }
    switch (look.face) {
    case ButtonFace::Flat:
        painter.fillRect(box, look.fill);
        break;
    case ButtonFace::Gradient: {
        QLinearGradient gradient(0, box.top(), 0, box.bottom() + 1);
        gradient.setColorAt(0, look.fill.lighter(145));
        gradient.setColorAt(1, look.fill.darker(145));
        painter.fillRect(box, gradient);
        break;
    }
    case ButtonFace::Bevelled:
        painter.fillRect(box, look.fill);
        PaintBevel(painter, box, look.fill, look.bevel);
        break;
    case ButtonFace::Metallic: {
        QLinearGradient gradient(0, box.top(), 0, box.bottom() + 1);
        gradient.setColorAt(0.0, look.fill.lighter(170));
        gradient.setColorAt(0.45, look.fill.lighter(115));
        // The short way from 0.45 to 0.5 makes a near-hard edge across the middle, unlike the slow
        // change above and below it.
        gradient.setColorAt(0.5, look.fill.darker(125));
        gradient.setColorAt(1.0, look.fill.lighter(105));
        painter.fillRect(box, gradient);
        // The bright row lies one pixel in, so a frame one pixel wide leaves it visible.
        painter.fillRect(QRect(box.left() + 1, box.top() + 1, box.width() - 2, 1),
                         look.fill.lighter(190));
        break;
    }
    case ButtonFace::Rounded: {
        painter.setRenderHint(QPainter::Antialiasing, true);
        // A third of the height, at most 8: a height of 18 gives 6, a height of 30 gives 8.
        const qreal radius = std::min(8, box.height() / 3);
        QPainterPath path;
        path.addRoundedRect(QRectF(box), radius, radius);
        painter.fillPath(path, look.fill);
        if (look.frameWidth > 0) {
            // A stroke is centred on its path, so moving the path in by half the width keeps the
            // whole frame inside the box.
            const qreal inset = look.frameWidth / 2.0;
            QPainterPath frame;
            frame.addRoundedRect(QRectF(box).adjusted(inset, inset, -inset, -inset), radius - inset,
                                 radius - inset);
            painter.strokePath(frame, QPen(look.frame, look.frameWidth));
        }
        // Skips PaintFrame, whose square corners would show outside the rounded ones.
        return;
    }
    case ButtonFace::FrameOnly:
        break;
    }
    PaintFrame(painter, box, look.frame, look.frameWidth);
}

// Empty for FrameOnly, as the caption then lies on the backdrop. The bands of a bevel are not
// listed, only the fill between them.
std::vector<QColor> FaceColours(const ButtonLook &look)
{
    switch (look.face) {
    case ButtonFace::Gradient:
        return {look.fill, look.fill.lighter(145), look.fill.darker(145)};
    case ButtonFace::Metallic:
        return {look.fill.lighter(170), look.fill.lighter(115), look.fill.darker(125),
                look.fill.lighter(105)};
    case ButtonFace::FrameOnly:
        return {};
    default:
        return {look.fill};
    }
}

} // namespace menumaker::screens
