#pragma once

#include <QLabel>

namespace menumaker::ui {

// A row's caption label in the editor: right-aligned, clickable even when its text is empty,
// and highlighted while its row is the current one.
class RowLabel : public QLabel
{
    Q_OBJECT

public:
    explicit RowLabel(QWidget *parent = nullptr);

    void setCurrent(bool current);
    bool isCurrent() const { return current_; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool current_ = false;
};

} // namespace menumaker::ui
