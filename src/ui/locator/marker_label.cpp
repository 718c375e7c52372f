#include "ui/locator/marker_label.h"

#include <QMouseEvent>

namespace menumaker::ui {

MarkerLabel::MarkerLabel(int row, QWidget *parent) : QLabel(parent), row_(row)
{
    setObjectName(QStringLiteral("Label2_%1").arg(row));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(false);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(tr("Marker of row %1").arg(row));
    setAccessibleDescription(tr("Click to hide the marker"));
    hide();
}

void MarkerLabel::place(const QString &caption, const QRect &rect)
{
    setText(caption);
    setAccessibleName(caption.isEmpty() ? tr("Marker of row %1").arg(row_)
                                        : tr("Marker of row %1: %2").arg(row_).arg(caption));
    setGeometry(rect);
    show();
    raise();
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
