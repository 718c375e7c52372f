#pragma once

#include <QLabel>
#include <QString>

namespace menumaker::ui {

// A one-line label under the editor's client area that shows the working folder, shortened
// in the middle when it is too long, within a report on it ("Wrote … in FOLDER; …"), or a
// note on what to do in its place; the whole path is its tooltip.
class FolderLabel : public QLabel
{
    Q_OBJECT

public:
    explicit FolderLabel(QWidget *parent = nullptr);

    const QString &path() const { return path_; }
    // Shows the folder, and takes away the note.
    void setPath(const QString &path);
    // A short note in place of the folder, until the next setPath or an empty note.
    void setNote(const QString &note);
    // Shows the folder at `path` between `lead` and `tail`, until the next setPath.
    void setReport(const QString &lead, const QString &path, const QString &tail);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showElided();

    QString path_;
    QString note_;
    QString lead_;
    QString tail_;
};

} // namespace menumaker::ui
