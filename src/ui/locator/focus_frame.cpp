/*
 * Paints the usual sunken panel, or a solid ring of the same width while a descendant has the
 * keyboard focus, and repaints when a focus change touches a descendant.
 */
#include "ui/locator/focus_frame.h"

#include <QApplication>
#include <QPainter>

namespace menumaker::ui {

FocusFrame::FocusFrame(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (isAncestorOf(old) || isAncestorOf(now))
            update();
    });
}

bool FocusFrame::holdsFocus() const
{
    return isAncestorOf(QApplication::focusWidget());
}

void FocusFrame::paintEvent(QPaintEvent *event)
{
    if (!holdsFocus()) {
        QFrame::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const int width = frameWidth();
    const QColor ring = palette().color(QPalette::WindowText);
    const QRect inner = rect().adjusted(width, width, -width, -width);
    // The clip leaves the inner rectangle out of the fill: with a frame 2 wide around 100 x 50,
    // the inner 96 x 46 is not painted.
    painter.setClipRegion(QRegion(rect()).subtracted(inner));
    painter.fillRect(rect(), ring);
}

} // namespace menumaker::ui
