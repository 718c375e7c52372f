#include "ui/locator/marker_label.h"

#include "ui/locator/accessibility.h"
#include "ui/locator/marker_tag.h"
#include "ui/locator/picture_grid.h"

#include <QMouseEvent>
#include <QPainter>

namespace menumaker::ui {

namespace {

// The box's dashes and the gaps between them, in image pixels.
constexpr std::size_t kDash = 4;
constexpr std::size_t kGap = 2;

} // namespace

MarkerLabel::MarkerLabel(int row, QWidget *parent)
    : QLabel(parent), row_(row), tag_(new MarkerTag(row, parent))
{
    setObjectName(QStringLiteral("Label2_%1").arg(row));
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(false);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    // Moves over the box reach the picture, which shows the position under the cursor.
    setMouseTracking(true);
    setAccessibleName(tr("Marker of row %1").arg(row + 1));
    setAccessibleDescription(tr("Click to hide the marker"));
    hide();
}

void MarkerLabel::place(const QString &caption, const QRect &rect, const PictureGrid &grid)
{
    pixels_ = rect;
    zoom_ = grid.zoom();
    setText(caption);
    SetAccessibleName(*this, caption.isEmpty()
                                 ? tr("Marker of row %1").arg(row_ + 1)
                                 : tr("Marker of row %1: %2").arg(row_ + 1).arg(caption));
    tag_->setLetterScale(grid.zoom() / grid.scale());
    tag_->setCaption(caption);
    setGeometry(grid.coverOf(rect));
    update();
    show();
    raise();
}

QRect MarkerLabel::placeTag(const std::vector<QRect> &taken)
{
    if (isHidden() || text().isEmpty())
        return {};
    tag_->setGeometry(TagPlace(tag_->size(), geometry(), taken, parentWidget()->rect()));
    tag_->raise();
    return tag_->geometry();
}

void MarkerLabel::setVisible(bool visible)
{
    QLabel::setVisible(visible);
    tag_->setVisible(visible && !text().isEmpty());
}

void MarkerLabel::paintEvent(QPaintEvent *)
{
    // The screenshots under the markers are of any colour: the box is a line of image pixels
    // along the rectangle's edges, white dashed with black, so it shows on light and dark alike.
    // Its inside stays clear for the caption drawn in the picture; the marker's own caption is
    // on its tag.
    QPainter painter(this);
    painter.setWorldTransform(BlockTransform(painter, pos(), zoom_));
    const std::vector<QPoint> edge = EdgePixels(pixels_);
    for (std::size_t i = 0; i < edge.size(); ++i) {
        const bool dash = i % (kDash + kGap) < kDash;
        painter.fillRect(QRect(edge[i], QSize(1, 1)), dash ? Qt::black : Qt::white);
    }
}

void MarkerLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        event->ignore();
        return;
    }
    pressed_ = true;
}

void MarkerLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        event->ignore();
        return;
    }
    const bool clicked = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (clicked) {
        hide();
        emit clickedAway();
    }
}

} // namespace menumaker::ui
