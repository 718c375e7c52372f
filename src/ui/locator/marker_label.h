#pragma once

#include <QLabel>
#include <vector>

namespace menumaker::ui {

class MarkerTag;
class PictureGrid;

// The box over a measured rectangle, with the row's caption on a tag beside it. A click of the
// left or middle button hides it; a right press passes on to the picture below.
class MarkerLabel : public QLabel
{
    Q_OBJECT

public:
    // `parent` is the picture; the tag is drawn on it too.
    explicit MarkerLabel(int row, QWidget *parent);

    // Shows a box over the image pixels of `rect` on `grid`, captioned `caption`.
    void place(const QString &caption, const QRect &rect, const PictureGrid &grid);
    // Puts the tag beside the box, clear of the rectangles `taken` where the picture has room;
    // returns where it went, an empty rectangle when the marker shows no tag.
    QRect placeTag(const std::vector<QRect> &taken);

    void setVisible(bool visible) override;

signals:
    // A click hid the marker.
    void clickedAway();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int row_;
    QRect pixels_;
    int zoom_ = 1;
    bool pressed_ = false;
    MarkerTag *tag_;
};

} // namespace menumaker::ui
