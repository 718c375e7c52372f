#pragma once

#include "ui/locator/drag_feedback.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace menumaker::ui {

// Picture1: the 640 x 480 host screen, one unit to a logical pixel, with the chosen image
// drawn unscaled from the top-left corner. A press of the left or middle button keeps its
// corner; the release measures the rectangle between the two corners, unless the drag was
// cancelled in between.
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

signals:
    void rightPressed();
    // A release of the left or middle button: the rectangle it closes, held inside the screen.
    void measured(const QRect &rect);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showDragFeedback(QPoint cursor);

    QImage image_;
    QPoint dragCorner_;
    QPoint cornerBeforePress_;
    bool dragging_ = false;
    bool cancelled_ = false;
    DragFeedback feedback_;
};

} // namespace menumaker::ui
