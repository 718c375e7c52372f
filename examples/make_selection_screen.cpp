// Draws an example Axis selection screen of the host, 640 x 480, with the captions where the
// host would show them, and writes it as hangarg.bmp, hangarg.jpg and hangarg.gif into the
// folder named on the command line. The captions sit in the rectangles printed on output,
// so a measurement in the locator can be checked against them.

#include "example_screen_boxes.h"
#include "gif_writer.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

namespace {

QRect RectOf(const ExampleScreenBox &box)
{
    return QRect(box.left, box.top, box.width, box.height);
}

QImage DrawScreen()
{
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(QColor(40, 48, 36));
    QPainter painter(&image);
    // Flat colours and no smoothing keep the picture to a handful of colours, as a GIF needs.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);

    // The hangar: a floor and a roof line.
    painter.fillRect(QRect(0, 340, 640, 140), QColor(70, 66, 58));
    painter.setPen(QPen(QColor(120, 112, 96), 3));
    painter.drawLine(0, 80, 320, 30);
    painter.drawLine(320, 30, 640, 80);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPixelSize(26);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(230, 220, 170));
    painter.drawText(QRect(0, 44, 640, 40), Qt::AlignCenter, QStringLiteral("Luftwaffe"));

    font.setPixelSize(18);
    font.setBold(false);
    painter.setFont(font);
    for (const ExampleScreenBox &caption : kExampleScreenBoxes) {
        const QRect rect = RectOf(caption);
        painter.fillRect(rect, QColor(20, 24, 18));
        painter.setPen(QColor(200, 190, 140));
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        painter.setPen(QColor(255, 255, 255));
        painter.drawText(rect, Qt::AlignCenter, QString::fromLatin1(caption.caption));
    }
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    const QImage screen = DrawScreen();
    bool ok = screen.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither)
                  .save(folder.filePath("hangarg.bmp"), "BMP");
    ok = screen.save(folder.filePath("hangarg.jpg"), "JPG", 85) && ok;
    const QString gifProblem = WriteGif(screen, folder.filePath("hangarg.gif"));
    if (!gifProblem.isEmpty())
        err << "hangarg.gif: " << gifProblem << "\n";
    if (!ok || !gifProblem.isEmpty()) {
        err << "Could not write every picture into " << folder.path() << "\n";
        return 1;
    }
    out << "Captions (L T W H in screen units):\n";
    for (const ExampleScreenBox &caption : kExampleScreenBoxes)
        out << "  " << caption.caption << ": " << caption.left << " " << caption.top << " "
            << caption.width << " " << caption.height << "\n";
    return 0;
}
