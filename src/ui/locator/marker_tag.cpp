#include "ui/locator/marker_tag.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <array>

namespace menumaker::ui {

namespace {

// Between the tag and its box, so the box's line stays whole.
constexpr int kBoxGap = 2;
constexpr int kBorder = 1;
constexpr int kPaddingX = 3;
constexpr int kPaddingY = 1;
// The letters' size in the picture's pixels: the picture keeps its 640 x 480 at any desktop
// font, and so do the tags, a little smaller than the captions of a host screen.
constexpr int kLetterPixels = 11;

QRect HeldInside(QRect rect, const QRect &area)
{
    rect.moveLeft(std::clamp(rect.left(), area.left(), area.right() + 1 - rect.width()));
    rect.moveTop(std::clamp(rect.top(), area.top(), area.bottom() + 1 - rect.height()));
    return rect;
}

bool IsClear(const QRect &rect, const std::vector<QRect> &taken)
{
    return std::none_of(taken.begin(), taken.end(),
                        [&rect](const QRect &other) { return rect.intersects(other); });
}

} // namespace

MarkerTag::MarkerTag(int row, QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("markerTag_%1").arg(row));
    setLetterScale(1.0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextFormat(Qt::PlainText);
    setContentsMargins(kBorder + kPaddingX, kBorder + kPaddingY, kBorder + kPaddingX,
                       kBorder + kPaddingY);
    setAlignment(Qt::AlignCenter);
    hide();
}

void MarkerTag::setLetterScale(qreal unitsPerPixel)
{
    // Only the size is the tag's own; the family and the rest follow the desktop's font.
    QFont letters;
    letters.setPixelSize(std::max(1, qRound(kLetterPixels * unitsPerPixel)));
    if (letters != font())
        setFont(letters);
}

void MarkerTag::setCaption(const QString &caption)
{
    caption_ = caption;
    const QSize picture = parentWidget()->size();
    const QMargins margins = contentsMargins();
    const int widest = picture.width() - margins.left() - margins.right();
    setText(fontMetrics().elidedText(caption, Qt::ElideRight, widest));
    resize(sizeHint().boundedTo(picture));
}

void MarkerTag::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setPen(Qt::white);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawText(contentsRect(), Qt::AlignCenter, text());
}

void MarkerTag::changeEvent(QEvent *event)
{
    // The label first takes the new font's measures; the tag's size follows them.
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        setCaption(caption_);
}

QRect TagPlace(QSize size, const QRect &box, const std::vector<QRect> &taken, const QRect &area)
{
    const int w = size.width();
    const int h = size.height();
    const std::array<QRect, 4> beside = {
        QRect(box.left(), box.top() - kBoxGap - h, w, h),
        QRect(box.left(), box.top() + box.height() + kBoxGap, w, h),
        QRect(box.left() + box.width() + kBoxGap, box.top(), w, h),
        QRect(box.left() - kBoxGap - w, box.top(), w, h),
    };
    std::vector<QRect> fitting;
    for (const QRect &place : beside) {
        // Along the box's edge the tag may slide to stay in the picture; away from the box
        // it may not, or it would cover the box.
        const QRect held = HeldInside(place, area);
        if (!held.intersects(box) && area.contains(held))
            fitting.push_back(held);
    }
    for (const QRect &place : fitting)
        if (IsClear(place, taken))
            return place;
    if (!fitting.empty())
        return fitting.front();
    // The box leaves no room around it in the picture.
    return HeldInside(QRect(box.topLeft(), size), area);
}

} // namespace menumaker::ui
