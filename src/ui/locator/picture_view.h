#pragma once

#include "ui/locator/drag_feedback.h"
#include "ui/locator/picture_grid.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

namespace menumaker::ui {

// Picture1: the 640 x 480 host screen, with the chosen image drawn from the top-left corner,
// each image pixel a whole block of device pixels (its grid); the widget is as large as the
// blocks need. Positions it reports are image pixels. A press of the left or middle button keeps
// its corner; the release measures the rectangle between the two corners, unless the drag was
// cancelled in between or the release came within two pixels of the press: that is a click,
// not a drag. It takes the keyboard focus, and tells where the cursor is while it
// moves over the picture.
class PictureView : public QWidget
{
    Q_OBJECT

public:
    explicit PictureView(QWidget *parent = nullptr);

    void setImage(const QImage &image);
    const QImage &image() const { return image_; }

    // DragLeft and DragTop: where the left or middle button went down last.
    QPoint dragCorner() const { return dragCorner_; }

    // Abandons the drag under way: its feedback goes, the drag corner is the one before the
    // press, and the release measures nothing. False when no drag is under way.
    bool cancelDrag();

    QSize sizeHint() const override;

    // Device pixels to an image pixel, each way; at least one.
    void setZoom(int zoom);
    const PictureGrid &grid() const { return grid_; }

    // What assistive technology reads as the picture's name: the current row and its
    // rectangle. A change is announced to it.
    QString status() const { return status_; }
    void setStatus(const QString &status);

signals:
    void rightPressed();
    // The cursor moved to `position`, the image pixel under it, held inside the screen.
    void hovered(QPoint position);
    // The cursor left the picture.
    void hoverEnded();
    void statusChanged(const QString &status);
    // A release of the left or middle button: the rectangle it closes, held inside the screen.
    void measured(const QRect &rect);
    // A press and release of the left button within two pixels of each other: where it pressed.
    void clicked(QPoint position);
    // The picture's pixels lie otherwise on the display: another zoom, display scale or place.
    void gridChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool event(QEvent *event) override;

private:
    void showDragFeedback(QPoint cursor);
    QPoint pixelUnder(const QMouseEvent &event) const;
    void followGrid();

    QImage image_;
    int zoom_ = 1;
    PictureGrid grid_;
    QString status_;
    QPoint dragCorner_;
    QPoint cornerBeforePress_;
    bool dragging_ = false;
    bool cancelled_ = false;
    DragFeedback feedback_;
};

} // namespace menumaker::ui
