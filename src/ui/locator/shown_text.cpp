/*
 * Shortens long texts for display and wraps tooltip texts in escaped markup.
 */
#include "ui/locator/shown_text.h"

#include <QCoreApplication>

namespace menumaker::ui {

namespace {

constexpr qsizetype kLongestShown = 80;

} // namespace

QString ShownText(const QString &text)
{
    if (text.size() <= kLongestShown)
        return text;
    // Sizes count UTF-16 units: a text of 100 shows its first 80 and the number 100.
    return QCoreApplication::translate("menumaker::ui::ShownText", "%1… (%2 characters)")
        .arg(text.left(kLongestShown))
        .arg(text.size());
}

QString PlainToolTip(const QString &text)
{
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(text.toHtmlEscaped());
}

} // namespace menumaker::ui
