#pragma once

#include <QPoint>
#include <QRect>

class QImage;
class QLabel;
class QRubberBand;
class QWidget;

namespace menumaker::ui {

class Magnifier;
class PictureGrid;

// What the picture shows while a drag is under way: a rubber band over the image pixels of the
// rectangle being measured and, beside the cursor, a magnifier of the pixels around it with a
// readout of the rectangle's left, top, width and height below it.
class DragFeedback
{
public:
    explicit DragFeedback(QWidget *view);

    // `rect` and `cursor`, the pixel under the mouse held inside the picture, are image pixels
    // on `grid`.
    void show(const QRect &rect, QPoint cursor, const QImage &image, const PictureGrid &grid);
    void hide();

private:
    QWidget *view_;
    class Band;
    Band *band_;
    Magnifier *magnifier_;
    QLabel *readout_;
};

} // namespace menumaker::ui
