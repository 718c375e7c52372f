#pragma once

#include <QLabel>

namespace menumaker::ui {

// The box over a measured rectangle, with the row's caption in its middle. A click of the left
// or middle button hides it; a right press passes on to the picture below.
class MarkerLabel : public QLabel
{
    Q_OBJECT

public:
    explicit MarkerLabel(int row, QWidget *parent = nullptr);

    // Shows the caption centred in a box over `rect`.
    void place(const QString &caption, const QRect &rect);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int row_;
    bool pressed_ = false;
};

} // namespace menumaker::ui
