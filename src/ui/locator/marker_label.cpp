#include "ui/locator/marker_label.h"

#include <QMouseEvent>
#include <QPainter>

namespace menumaker::ui {

MarkerLabel::MarkerLabel(int row, QWidget *parent) : QLabel(parent), row_(row)
{
    setObjectName(QStringLiteral("Label2_%1").arg(row));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(false);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(tr("Marker of row %1").arg(row + 1));
    setAccessibleDescription(tr("Click to hide the marker"));
    hide();
}

void MarkerLabel::place(const QString &caption, const QRect &rect)
{
    setText(caption);
    setAccessibleName(caption.isEmpty() ? tr("Marker of row %1").arg(row_ + 1)
                                        : tr("Marker of row %1: %2").arg(row_ + 1).arg(caption));
    setGeometry(rect);
    show();
    raise();
}

void MarkerLabel::paintEvent(QPaintEvent *)
{
    // The screenshots under the markers are of any colour: the box is a white line dashed with
    // black, and the caption white with a black halo, so both show on light and dark alike.
    QPainter painter(this);
    const QRect box = rect().adjusted(0, 0, -1, -1);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(box);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawRect(box);

    painter.setPen(Qt::black);
    for (const QPoint offset : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
        painter.drawText(rect().translated(offset), Qt::AlignCenter, text());
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

void MarkerLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        event->ignore();
        return;
    }
    pressed_ = true;
}

void MarkerLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        event->ignore();
        return;
    }
    if (pressed_ && rect().contains(event->position().toPoint()))
        hide();
    pressed_ = false;
}

} // namespace menumaker::ui
