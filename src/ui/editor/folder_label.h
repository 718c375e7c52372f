#pragma once

#include <QLabel>
#include <QString>

namespace menumaker::ui {

// A one-line label under the editor's client area that shows the working folder, shortened
// in the middle when it is too long, within a note about it where there is one ("Wrote … in
// FOLDER; …"); the whole path is its tooltip, the whole text its accessible description.
class FolderLabel : public QLabel
{
    Q_OBJECT

public:
    explicit FolderLabel(QWidget *parent = nullptr);

    const QString &path() const { return path_; }
    void setPath(const QString &path);
    // Shows the folder at `path` between `lead` and `tail`, until the next setPath().
    void setNote(const QString &lead, const QString &path, const QString &tail);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showElided();

    QString path_;
    QString lead_;
    QString tail_;
};

} // namespace menumaker::ui
