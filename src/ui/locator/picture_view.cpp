#include "ui/locator/picture_view.h"

#include "ui/locator/screen_rect.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace menumaker::ui {

PictureView::PictureView(QWidget *parent) : QWidget(parent), feedback_(this)
{
    setObjectName(QStringLiteral("Picture1"));
    setFixedSize(kScreenWidth, kScreenHeight);
    setCursor(Qt::CrossCursor);
    setAccessibleName(tr("Screen picture"));
    setAccessibleDescription(tr("Drag over a caption to measure the current row's rectangle; "
                                "right-click to go back to the editor"));
}

void PictureView::setImage(const QImage &image)
{
    image_ = image;
    // One image pixel to one unit, whatever the file name says about its pixel density.
    image_.setDevicePixelRatio(1.0);
    update();
}

QSize PictureView::sizeHint() const
{
    return {kScreenWidth, kScreenHeight};
}

void PictureView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.drawImage(QPoint(0, 0), image_);
}

void PictureView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        emit rightPressed();
        return;
    }
    cornerBeforePress_ = dragCorner_;
    dragCorner_ = FloorPoint(event->position());
    dragging_ = true;
    cancelled_ = false;
    showDragFeedback(dragCorner_);
}

void PictureView::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging_)
        return;
    showDragFeedback(FloorPoint(event->position()));
}

void PictureView::showDragFeedback(QPoint cursor)
{
    const QPoint pixel(std::clamp(cursor.x(), 0, kScreenWidth - 1),
                       std::clamp(cursor.y(), 0, kScreenHeight - 1));
    feedback_.show(MeasuredRect(dragCorner_, cursor), pixel, image_);
}

bool PictureView::cancelDrag()
{
    if (!dragging_)
        return false;
    dragging_ = false;
    cancelled_ = true;
    dragCorner_ = cornerBeforePress_;
    feedback_.hide();
    return true;
}

void PictureView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        return;
    if (std::exchange(cancelled_, false))
        return;
    dragging_ = false;
    feedback_.hide();
    emit measured(MeasuredRect(dragCorner_, FloorPoint(event->position())));
}

} // namespace menumaker::ui
