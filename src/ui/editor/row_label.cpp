/*
 * Turns a plain label into something that acts like a button. Mouse and keyboard handlers both end
 * in click(), which emits the signal its owner listens to. Being current is separate: a click does
 * not set it, the owner does through setCurrent().
 */
#include "ui/editor/row_label.h"

#include "ui/editor/row_label_accessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace menumaker::ui {

RowLabel::RowLabel(QWidget *parent) : QLabel(parent)
{
    InstallRowLabelAccessibility();
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void RowLabel::setCurrent(bool current)
{
    // Stopping here spares assistive technology a change event when nothing changed.
    if (current == current_)
        return;
    current_ = current;
    setAutoFillBackground(current);
    setBackgroundRole(current ? QPalette::Highlight : QPalette::Window);
    setForegroundRole(current ? QPalette::HighlightedText : QPalette::WindowText);
    QAccessible::State changed;
    // In this event a set bit means "this state changed", not its new value, so it is set on
    // deselection too.
    changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void RowLabel::click()
{
    emit clicked();
}

void RowLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        click();
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void RowLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        // Holding the key down clicks once; the repeats are still accepted, so they do not travel
        // on to the parent.
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void RowLabel::paintEvent(QPaintEvent *event)
{
    // The text is painted first so that the focus frame lies over it.
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

} // namespace menumaker::ui
