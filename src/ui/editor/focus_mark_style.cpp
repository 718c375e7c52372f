/*
 * Draws a visible outline round whatever has the focus, on top of the application's own style. One
 * shared style object is handed to a window and its controls, and Qt then calls its drawing method
 * for their parts. The base style paints first, except for its focus rectangle, which the outline
 * replaces.
 */
#include "ui/editor/focus_mark_style.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

namespace menumaker::ui {

namespace {

void DrawMark(const QStyleOption &option, QPainter &painter)
{
    // The pen straddles the rectangle's edge, so the edge is moved in by half its width to keep
    // the mark inside the control: for a control 100 wide, lines centred at 1 and 99 cover 0 to 2
    // and 98 to 100.
    painter.save();
    QPen pen(option.palette.color(QPalette::WindowText), FocusMarkStyle::kMarkWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int inset = FocusMarkStyle::kMarkWidth / 2;
    painter.drawRect(QRectF(option.rect).adjusted(inset, inset, -inset, -inset));
    painter.restore();
}

} // namespace

FocusMarkStyle *FocusMarkStyle::instance()
{
    // The pointer turns null when the application deletes the style, so a later call makes a new
    // one instead of returning a dangling pointer.
    static QPointer<FocusMarkStyle> style;
    if (!style) {
        style = new FocusMarkStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

void FocusMarkStyle::applyTo(QWidget &window)
{
    FocusMarkStyle *style = instance();
    window.setStyle(style);
    // QWidget::setStyle does not pass a style on to children, so each is given it here; controls
    // added afterwards have to be given it separately.
    for (QWidget *child : window.findChildren<QWidget *>())
        child->setStyle(style);
}

void FocusMarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                   QPainter *painter, const QWidget *widget) const
{
    if (element == PE_FrameFocusRect) {
        DrawMark(*option, *painter);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (!(option->state & State_HasFocus))
        return;
    // Fields and buttons only tint their frame; a list marks its frame too, so that the focus
    // shows while no entry is current.
    const bool list = qobject_cast<const QAbstractScrollArea *>(widget) != nullptr;
    if (element == PE_FrameLineEdit || element == PE_PanelButtonCommand ||
        (element == PE_Frame && list))
        DrawMark(*option, *painter);
}

} // namespace menumaker::ui
