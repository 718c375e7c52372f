#include "ui/editor/value_field.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>

namespace menumaker::ui {

namespace {

// QLineEdit keeps this many pixels free on each side of its text, inside its contents.
constexpr int kHorizontalMargin = 2;
// Below this the digits are no longer legible.
constexpr qreal kSmallestPoints = 4;

} // namespace

ValueField::ValueField(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &ValueField::fitFont);
}

void ValueField::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    fitFont();
}

void ValueField::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitFont();
}

void ValueField::fitFont()
{
    if (fitting_)
        return;
    fitting_ = true;
    const QFont inherited = parentWidget() ? parentWidget()->font() : QApplication::font();
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int room = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).width() -
                     2 * kHorizontalMargin;
    const QString shown = text();
    QFont font = inherited;
    if (QFontMetrics(font).horizontalAdvance(shown) > room && font.pointSizeF() > 0) {
        qreal points = font.pointSizeF();
        do {
            points = qMax(kSmallestPoints, points * 0.95);
            font.setPointSizeF(points);
        } while (QFontMetrics(font).horizontalAdvance(shown) > room && points > kSmallestPoints);
        setFont(font);
    } else {
        // A font of no settings of its own: the field follows the window's again.
        setFont(QFont());
    }
    fitting_ = false;
}

} // namespace menumaker::ui
