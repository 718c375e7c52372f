#pragma once

#include <QListWidget>
#include <QString>

namespace menumaker::ui {

// The list of the files (not folders) of one directory whose names match a wildcard pattern,
// without regard to letter case; "*.*" matches every name, with or without a dot. The
// directory is read again only when the pattern is set.
class FileList : public QListWidget
{
    Q_OBJECT

public:
    explicit FileList(const QString &directory, QWidget *parent = nullptr);

    const QString &directory() const { return directory_; }
    const QString &pattern() const { return pattern_; }
    void setPattern(const QString &pattern);

signals:
    // A file was selected by mouse or keyboard, or its selected entry was clicked again.
    void fileChosen(const QString &fileName);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void reportSelection();

    QString directory_;
    QString pattern_;
};

} // namespace menumaker::ui
