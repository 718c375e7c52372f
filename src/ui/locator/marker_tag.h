#pragma once

#include <QLabel>
#include <QRect>
#include <QSize>
#include <vector>

namespace menumaker::ui {

// The caption of a marker, as a small tag beside its box so the caption drawn in the picture
// stays in sight: white on black, which reads on any picture, and one line no wider than the
// picture. Clicks go through it to the picture.
class MarkerTag : public QLabel
{
    Q_OBJECT

public:
    explicit MarkerTag(int row, QWidget *parent);

    // The caption, cut short with an ellipsis where it would be wider than the picture.
    void setCaption(const QString &caption);
    // Units to an image pixel: the letters keep their size in the picture's pixels.
    void setLetterScale(qreal unitsPerPixel);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString caption_;
};

// Where a tag of `size` goes beside `box` in `area`: above the box, else below, right or left
// of it, whichever comes first that lies inside `area` and clear of every rectangle in
// `taken`. When each would cover one of them, the first that lies inside `area`.
QRect TagPlace(QSize size, const QRect &box, const std::vector<QRect> &taken, const QRect &area);

} // namespace menumaker::ui
