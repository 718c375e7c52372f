#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace menumaker::ui {

// A loupe over the picture: the pixels around one pixel, enlarged, with that pixel outlined,
// so a corner can be put on an exact pixel. Each pixel is a cell of kZoom times the picture's
// zoom in device pixels, so it is enlarged as much at every display scale and every cell is
// as large as the next.
class Magnifier : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kPixelsAcross = 15;
    static constexpr int kZoom = 8;

    explicit Magnifier(QWidget *parent = nullptr);

    // Device pixels to an image pixel in the picture; at least one.
    void setPictureZoom(int zoom);

    // Shows `image`'s pixels around `pixel`; those beyond the image stay empty.
    void showAround(const QImage &image, QPoint pixel);

    // Where the enlarged pixel `dx`, `dy` away from the outlined one is drawn, in device
    // pixels from the magnifier's first whole device pixel, for a picture of `pictureZoom`.
    static QRect cellRect(int dx, int dy, int pictureZoom = 1);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fitCells();

    int pictureZoom_ = 1;
    QImage image_;
    QPoint pixel_;
};

} // namespace menumaker::ui
