/*
 * Paints a group box whose title is split at blanks, each word centred over one field. The fields'
 * geometry is read at every paint, so the words follow the layout.
 */
#include "ui/editor/column_heading.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace menumaker::ui {

ColumnHeading::ColumnHeading(const QString &title, QWidget *parent) : QGroupBox(title, parent) {}

void ColumnHeading::setColumnFields(const QList<const QWidget *> &fields)
{
    // Only the pointers are kept: the fields have to live as long as the heading paints.
    fields_ = fields;
    update();
}

void ColumnHeading::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect label =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    // The frame where the title would leave it, without the title's own text.
    option.subControls &= ~QStyle::SC_GroupBoxLabel;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);

    const QStringList words = title().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < words.size() && i < fields_.size(); ++i) {
        const int width = fontMetrics().horizontalAdvance(words[i]);
        // geometry() is relative to the field's parent, so the fields have to be direct children
        // of this group. Centre 100 and width 9 put the cell's left edge at 96.
        const int centre = fields_[i]->geometry().center().x();
        const QRect cell(centre - width / 2, label.top(), width, label.height());
        style()->drawItemText(&painter, cell, Qt::AlignCenter, palette(), isEnabled(), words[i],
                              QPalette::WindowText);
    }
}

} // namespace menumaker::ui
