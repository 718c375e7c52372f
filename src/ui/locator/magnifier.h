#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace menumaker::ui {

// A loupe over the picture: the pixels around one pixel, enlarged, with that pixel outlined,
// so a corner can be put on an exact pixel.
class Magnifier : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kPixelsAcross = 15;
    static constexpr int kZoom = 8;

    explicit Magnifier(QWidget *parent = nullptr);

    // Shows `image`'s pixels around `pixel`; those beyond the image stay empty.
    void showAround(const QImage &image, QPoint pixel);

    // Where the enlarged pixel `dx`, `dy` away from the outlined one is drawn.
    static QRect cellRect(int dx, int dy);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage image_;
    QPoint pixel_;
};

} // namespace menumaker::ui
