/*
 * Paints one synthetic picture in memory and saves it in three encodings, so that the benchmarks
 * read the same scene from each format. The drawing takes no input and uses no random numbers. The
 * files go out one after another, and the first one that cannot be written ends the sequence with
 * false.
 */
#include "bench_images.h"

#include "gif_writer.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace menumaker::bench {

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

QImage DrawScreen()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0.0, QColor(70, 90, 120));
    sky.setColorAt(0.6, QColor(120, 120, 110));
    sky.setColorAt(1.0, QColor(60, 55, 50));
    painter.fillRect(image.rect(), sky);
    painter.setPen(QColor(40, 40, 40));
    for (int x = 0; x < kWidth; x += 40)
        painter.drawLine(x, 300, kWidth / 2, 180);
    painter.setBrush(QColor(150, 150, 140));
    painter.drawEllipse(QPoint(320, 260), 180, 40);
    QFont font = painter.font();
    font.setPixelSize(16);
    painter.setFont(font);
    for (int row = 0; row < 8; ++row) {
        // Two columns of four boxes: row 5 lands at x = 40 + 1 * 320 = 360 and y = 40 + 2 * 50 =
        // 140.
        const QRect caption(40 + (row % 2) * 320, 40 + (row / 2) * 50, 200, 24);
        painter.fillRect(caption, QColor(20, 20, 30));
        painter.setPen(QColor(230, 220, 120));
        painter.drawText(caption, Qt::AlignCenter, QStringLiteral("Aircraft %1").arg(row + 1));
    }
    painter.end();
    return image;
}

} // namespace

bool WriteScreenImages(const QString &directory)
{
    const QImage picture = DrawScreen();
    const QDir dir(directory);
    // Files written before a failure stay in place. An empty string from WriteGif counts as
    // success.
    return picture.convertToFormat(QImage::Format_RGB888).save(dir.filePath("screen.bmp"), "BMP") &&
           picture.save(dir.filePath("screen.jpg"), "JPG", 90) &&
           WriteGif(picture, dir.filePath("screen.gif")).isEmpty();
}

} // namespace menumaker::bench
