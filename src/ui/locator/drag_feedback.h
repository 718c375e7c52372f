#pragma once

#include <QPoint>
#include <QRect>

class QLabel;
class QRubberBand;
class QWidget;

namespace menumaker::ui {

// What the picture shows while a drag is under way: a rubber band over the rectangle being
// measured and, beside the cursor, a readout of its left, top, width and height.
class DragFeedback
{
public:
    explicit DragFeedback(QWidget *view);

    void show(const QRect &rect, QPoint cursor);
    void hide();

private:
    QWidget *view_;
    QRubberBand *band_;
    QLabel *readout_;
};

} // namespace menumaker::ui
