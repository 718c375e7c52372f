#include "ui/editor/folder_label.h"

#include "ui/locator/shown_text.h"

#include <QDir>
#include <QResizeEvent>

namespace menumaker::ui {

FolderLabel::FolderLabel(QWidget *parent) : QLabel(parent)
{
    // The label takes the window's width and never widens it, however long the path.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setAccessibleName(tr("Working folder"));
}

void FolderLabel::setPath(const QString &path)
{
    path_ = QDir::toNativeSeparators(path);
    note_.clear();
    setToolTip(PlainToolTip(path_));
    setAccessibleDescription(path_);
    showElided();
}

void FolderLabel::setNote(const QString &note)
{
    note_ = note;
    setAccessibleDescription(note_.isEmpty() ? path_ : note_);
    showElided();
}

void FolderLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    showElided();
}

void FolderLabel::showElided()
{
    const int room = contentsRect().width() - 2 * qMax(indent(), 0) - 2 * margin();
    if (!note_.isEmpty())
        setText(fontMetrics().elidedText(note_, Qt::ElideRight, qMax(room, 0)));
    else
        setText(fontMetrics().elidedText(path_, Qt::ElideMiddle, qMax(room, 0)));
}

} // namespace menumaker::ui
