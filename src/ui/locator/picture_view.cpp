#include "ui/locator/picture_view.h"

#include "ui/locator/screen_rect.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace menumaker::ui {

namespace {

// To assistive technology the picture is a canvas the user draws rectangles on, named after
// the row being measured.
class PictureAccessible : public QAccessibleWidget
{
public:
    explicit PictureAccessible(PictureView *view) : QAccessibleWidget(view, QAccessible::Canvas) {}

    QString text(QAccessible::Text type) const override
    {
        const QString status = static_cast<const PictureView *>(widget())->status();
        if (type == QAccessible::Name && !status.isEmpty())
            return status;
        return QAccessibleWidget::text(type);
    }
};

QAccessibleInterface *CreatePictureAccessible(const QString &, QObject *object)
{
    if (auto *view = qobject_cast<PictureView *>(object))
        return new PictureAccessible(view);
    return nullptr;
}

// A release this close to its press, in image pixels each way, ends a click rather than a drag.
constexpr int kClickReach = 2;

bool IsClick(QPoint press, QPoint release)
{
    const QPoint distance = release - press;
    return std::abs(distance.x()) <= kClickReach && std::abs(distance.y()) <= kClickReach;
}

QPoint HeldToPicture(QPoint position)
{
    return {std::clamp(position.x(), 0, kScreenWidth - 1),
            std::clamp(position.y(), 0, kScreenHeight - 1)};
}

} // namespace

PictureView::PictureView(QWidget *parent) : QWidget(parent), feedback_(this)
{
    [[maybe_unused]] static const bool factoryInstalled = [] {
        QAccessible::installFactory(CreatePictureAccessible);
        return true;
    }();
    setObjectName(QStringLiteral("Picture1"));
    setFixedSize(grid_.viewSize());
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAccessibleName(tr("Screen picture"));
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
    return grid_.viewSize();
}

void PictureView::setZoom(int zoom)
{
    zoom_ = std::max(zoom, 1);
    followGrid();
}

void PictureView::followGrid()
{
    const PictureGrid grid(devicePixelRatioF(), zoom_, mapTo(window(), QPointF(0, 0)));
    if (grid == grid_)
        return;
    grid_ = grid;
    setFixedSize(grid_.viewSize());
    update();
    emit gridChanged();
}

void PictureView::moveEvent(QMoveEvent *)
{
    followGrid();
}

bool PictureView::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (MayChangeScale(*event) || event->type() == QEvent::ParentChange)
        followGrid();
    return handled;
}

// The image pixel under the pointer. On its way from the window to a widget inside it, a mouse
// event's position is rounded to whole units, so at a display scale of 2 the right half of a
// pixel would read as the next one; its position in the window keeps the fraction. An event
// sent to the widget itself carries its position unrounded.
QPoint PictureView::pixelUnder(const QMouseEvent &event) const
{
    const QPointF viewInWindow = mapTo(window(), QPointF(0, 0));
    const QPointF inWindow = event.scenePosition();
    const QPointF rounding = inWindow - viewInWindow - event.position();
    const bool fromWindow = std::abs(rounding.x()) <= 0.5 && std::abs(rounding.y()) <= 0.5;
    return grid_.pixelAt(fromWindow ? inWindow : viewInWindow + event.position());
}

void PictureView::setStatus(const QString &status)
{
    if (status == status_)
        return;
    status_ = status;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    emit statusChanged(status);
}

void PictureView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setWorldTransform(BlockTransform(painter, {}, grid_.zoom()));
    painter.drawImage(QPoint(0, 0), image_,
                      image_.rect().intersected(QRect(0, 0, kScreenWidth, kScreenHeight)));
}

void PictureView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        emit rightPressed();
        return;
    }
    cornerBeforePress_ = dragCorner_;
    dragCorner_ = pixelUnder(*event);
    dragging_ = true;
    cancelled_ = false;
    showDragFeedback(dragCorner_);
}

void PictureView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint cursor = pixelUnder(*event);
    emit hovered(HeldToPicture(cursor));
    if (dragging_)
        showDragFeedback(cursor);
}

void PictureView::leaveEvent(QEvent *)
{
    emit hoverEnded();
}

void PictureView::showDragFeedback(QPoint cursor)
{
    feedback_.show(MeasuredRect(dragCorner_, cursor), HeldToPicture(cursor), image_, grid_);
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
    const bool pressed = std::exchange(dragging_, false);
    feedback_.hide();
    const QPoint release = pixelUnder(*event);
    // A rectangle this small is never what a drag meant.
    if (IsClick(dragCorner_, release)) {
        if (pressed && event->button() == Qt::LeftButton)
            emit clicked(dragCorner_);
        return;
    }
    emit measured(MeasuredRect(dragCorner_, release));
}

} // namespace menumaker::ui
