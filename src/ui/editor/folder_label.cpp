/*
 * Fits a folder path, with optional words before and after it, or a note in its place, into one
 * line of the current width. The setters keep the full texts and the drawn text is cut from them
 * anew at each change or resize, so widening the label brings back what was cut.
 */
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
    setReport({}, path, {});
}

void FolderLabel::setReport(const QString &lead, const QString &path, const QString &tail)
{
    path_ = QDir::toNativeSeparators(path);
    lead_ = lead;
    tail_ = tail;
    note_.clear();
    setToolTip(PlainToolTip(path_));
    setAccessibleDescription(lead_ + path_ + tail_);
    showElided();
}

void FolderLabel::setNote(const QString &note)
{
    // Path, lead and tail stay as they are, so an empty note brings the last folder or report
    // back.
    note_ = note;
    setAccessibleDescription(note_.isEmpty() ? lead_ + path_ + tail_ : note_);
    showElided();
}

void FolderLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    showElided();
}

void FolderLabel::showElided()
{
    // An unset indent is -1 and counts as 0. With 300 pixels of room and 120 taken by lead and
    // tail, the path gets 180; a negative remainder is raised to 0.
    const int room = contentsRect().width() - 2 * qMax(indent(), 0) - 2 * margin();
    if (!note_.isEmpty()) {
        setText(fontMetrics().elidedText(note_, Qt::ElideRight, qMax(room, 0)));
        return;
    }
    const int pathRoom = room - fontMetrics().horizontalAdvance(lead_ + tail_);
    setText(lead_ + fontMetrics().elidedText(path_, Qt::ElideMiddle, qMax(pathRoom, 0)) + tail_);
}

} // namespace menumaker::ui
