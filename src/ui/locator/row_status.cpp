/*
 * Turns one row of the model into a translated sentence, using the row's caption and the rectangle
 * its texts give.
 */
#include "ui/locator/row_status.h"

#include "ui/locator/screen_rect.h"
#include "ui/locator/shown_text.h"

#include <QCoreApplication>
#include <algorithm>

namespace menumaker::ui {

namespace {

QString Tr(const char *text)
{
    return QCoreApplication::translate("menumaker::ui::RowStatus", text);
}

} // namespace

QString RowStatusText(const EditorModel &model, int row)
{
    const MenuRow &texts = model.row(row);
    const QString caption = texts.caption().empty()
                                ? Tr("Row %1").arg(row + 1)
                                : ShownText(QString::fromStdString(texts.caption()));
    // The search starts after the first text, so a caption alone does not count as measured, while
    // a single number text does.
    const bool measured = std::any_of(texts.texts.begin() + 1, texts.texts.end(),
                                      [](const std::string &text) { return !text.empty(); });
    if (!measured)
        return Tr("%1: not measured").arg(caption);
    // The numbers spoken are those held inside the screen, not the raw texts: a left beyond the
    // screen's width is spoken as that width.
    const QRect rect = RectFromTexts(texts.text(RowField::Left), texts.text(RowField::Top),
                                     texts.text(RowField::Width), texts.text(RowField::Height));
    return Tr("%1: left %2, top %3, width %4, height %5")
        .arg(caption)
        .arg(rect.left())
        .arg(rect.top())
        .arg(rect.width())
        .arg(rect.height());
}

} // namespace menumaker::ui
