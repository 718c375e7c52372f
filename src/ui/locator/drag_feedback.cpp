#include "ui/locator/drag_feedback.h"

#include "ui/locator/magnifier.h"
#include "ui/locator/picture_grid.h"

#include <QLabel>
#include <QPainter>
#include <QRubberBand>
#include <algorithm>

namespace menumaker::ui {

namespace {

// The distance between the cursor and what is shown beside it, so the cursor and the pixel
// under it stay in sight.
constexpr int kCursorGap = 16;
constexpr int kReadoutGap = 2;

// `size` placed beside `cursor`, below and to the right of it where it fits in `area`, else on
// the other side.
QPoint BesideCursor(QPoint cursor, QSize size, const QRect &area)
{
    int x = cursor.x() + kCursorGap;
    if (x + size.width() > area.right())
        x = cursor.x() - kCursorGap - size.width();
    int y = cursor.y() + kCursorGap;
    if (y + size.height() > area.bottom())
        y = cursor.y() - kCursorGap - size.height();
    return {std::clamp(x, 0, std::max(0, area.width() - size.width())),
            std::clamp(y, 0, std::max(0, area.height() - size.height()))};
}

} // namespace

// The band covers whole image pixels: an outline on the pixels along its edges and a tint over
// the rest, each pixel a whole block on the display.
class DragFeedback::Band : public QRubberBand
{
public:
    explicit Band(QWidget *view) : QRubberBand(QRubberBand::Rectangle, view) {}

    void cover(const QRect &pixels, const PictureGrid &grid)
    {
        pixels_ = pixels;
        zoom_ = grid.zoom();
        setGeometry(grid.coverOf(pixels));
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setWorldTransform(BlockTransform(painter, pos(), zoom_));
        QColor tint = palette().color(QPalette::Highlight);
        tint.setAlpha(kTintAlpha);
        painter.fillRect(pixels_.adjusted(1, 1, -1, -1), tint);
        const QColor line = palette().color(QPalette::Highlight);
        for (const QPoint pixel : EdgePixels(pixels_))
            painter.fillRect(QRect(pixel, QSize(1, 1)), line);
    }

private:
    static constexpr int kTintAlpha = 60;
    QRect pixels_;
    int zoom_ = 1;
};

DragFeedback::DragFeedback(QWidget *view)
    : view_(view), band_(new Band(view)), magnifier_(new Magnifier(view)),
      readout_(new QLabel(view))
{
    band_->setObjectName(QStringLiteral("dragBand"));
    band_->setAttribute(Qt::WA_TransparentForMouseEvents);
    band_->hide();

    readout_->setObjectName(QStringLiteral("dragReadout"));
    readout_->setAttribute(Qt::WA_TransparentForMouseEvents);
    readout_->setTextFormat(Qt::PlainText);
    readout_->setForegroundRole(QPalette::ToolTipText);
    readout_->setBackgroundRole(QPalette::ToolTipBase);
    readout_->setAutoFillBackground(true);
    readout_->setFrameStyle(QFrame::Box | QFrame::Plain);
    readout_->setMargin(2);
    readout_->hide();
}

void DragFeedback::show(const QRect &rect, QPoint cursor, const QImage &image,
                        const PictureGrid &grid)
{
    band_->cover(rect, grid);
    band_->show();
    band_->raise();

    readout_->setText(QStringLiteral("L %1  T %2  W %3  H %4")
                          .arg(rect.left())
                          .arg(rect.top())
                          .arg(rect.width())
                          .arg(rect.height()));
    readout_->adjustSize();

    magnifier_->setPictureZoom(grid.zoom());
    const QSize loupe = magnifier_->size();
    const QSize group(std::max(loupe.width(), readout_->width()),
                      loupe.height() + kReadoutGap + readout_->height());
    const QPoint topLeft = BesideCursor(grid.centreOf(cursor).toPoint(), group, view_->rect());
    magnifier_->move(topLeft);
    magnifier_->showAround(image, cursor);
    readout_->move(topLeft + QPoint(0, loupe.height() + kReadoutGap));
    readout_->show();
    readout_->raise();
}

void DragFeedback::hide()
{
    band_->hide();
    magnifier_->hide();
    readout_->hide();
}

} // namespace menumaker::ui
