#include "ui/locator/magnifier.h"

#include <QPainter>

namespace menumaker::ui {

namespace {

constexpr int kBorder = 1;
constexpr int kReach = Magnifier::kPixelsAcross / 2;

} // namespace

Magnifier::Magnifier(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("magnifier"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(kPixelsAcross * kZoom + 2 * kBorder, kPixelsAcross * kZoom + 2 * kBorder);
    setAccessibleName(tr("Magnifier"));
    hide();
}

void Magnifier::showAround(const QImage &image, QPoint pixel)
{
    image_ = image;
    pixel_ = pixel;
    update();
    show();
    raise();
}

QRect Magnifier::cellRect(int dx, int dy)
{
    return {kBorder + (kReach + dx) * kZoom, kBorder + (kReach + dy) * kZoom, kZoom, kZoom};
}

void Magnifier::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());

    const QRect around(pixel_ - QPoint(kReach, kReach), QSize(kPixelsAcross, kPixelsAcross));
    const QRect source = around.intersected(image_.rect());
    if (!source.isEmpty()) {
        const QPoint offset = source.topLeft() - around.topLeft();
        const QRect target(cellRect(offset.x() - kReach, offset.y() - kReach).topLeft(),
                           source.size() * kZoom);
        painter.drawImage(target, image_, source);
    }

    // The outlined pixel, in black and white so it shows on any colour.
    const QRect cell = cellRect(0, 0);
    painter.setPen(Qt::black);
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::white);
    painter.drawRect(cell.adjusted(1, 1, -2, -2));

    painter.setPen(palette().windowText().color());
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace menumaker::ui
