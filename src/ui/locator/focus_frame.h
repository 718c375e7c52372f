#pragma once

#include <QFrame>

namespace menumaker::ui {

// A sunken frame around a widget that turns into a solid ring in the window's text colour
// while that widget has the keyboard focus, so the focus shows without covering what the
// widget draws.
class FocusFrame : public QFrame
{
    Q_OBJECT

public:
    explicit FocusFrame(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool holdsFocus() const;
};

} // namespace menumaker::ui
