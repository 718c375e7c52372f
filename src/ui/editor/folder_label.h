#pragma once

#include <QLabel>
#include <QString>

namespace menumaker::ui {

// A one-line label under the editor's client area that shows the working folder, shortened
// in the middle when it is too long; the whole path is its tooltip.
class FolderLabel : public QLabel
{
    Q_OBJECT

public:
    explicit FolderLabel(QWidget *parent = nullptr);

    const QString &path() const { return path_; }
    void setPath(const QString &path);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showElided();

    QString path_;
};

} // namespace menumaker::ui
