#pragma once

#include <QLabel>

namespace menumaker::ui {

// A row's caption label in the editor: right-aligned, clickable even when its text is empty,
// and highlighted while its row is the current one. It takes the keyboard focus like a button:
// Space or Return clicks it. Assistive technology sees a button that can be pressed and that is
// selected while its row is current.
class RowLabel : public QLabel
{
    Q_OBJECT

public:
    explicit RowLabel(QWidget *parent = nullptr);

    void setCurrent(bool current);
    bool isCurrent() const { return current_; }

public slots:
    void click();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool current_ = false;
};

} // namespace menumaker::ui
