#include "ui/editor/row_label.h"

#include <QMouseEvent>

namespace menumaker::ui {

RowLabel::RowLabel(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setCursor(Qt::PointingHandCursor);
}

void RowLabel::setCurrent(bool current)
{
    current_ = current;
    setAutoFillBackground(current);
    setBackgroundRole(current ? QPalette::Highlight : QPalette::Window);
    setForegroundRole(current ? QPalette::HighlightedText : QPalette::WindowText);
}

void RowLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        emit clicked();
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

} // namespace menumaker::ui
