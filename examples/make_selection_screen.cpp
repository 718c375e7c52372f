// Draws an example Axis selection screen of the host, 640 x 480, with the captions where the
// host would show them, and writes it as hangarg.bmp, hangarg.jpg and hangarg.gif into the
// folder named on the command line. The captions sit in the rectangles printed on output,
// so a measurement in the locator can be checked against them.

#include "gif_writer.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

namespace {

struct Caption
{
    const char *text;
    QRect rect;
};

// Eight aircraft in two columns, the two other sides and EXIT along the bottom.
const Caption kCaptions[] = {
    {"Bf 109K", {60, 120, 150, 28}},  {"Bf 109G", {60, 170, 150, 28}},
    {"FW 190A", {60, 220, 150, 28}},  {"FW 190D", {60, 270, 150, 28}},
    {"Bf 109E", {430, 120, 150, 28}}, {"Me 262A", {430, 170, 150, 28}},
    {"Bf 110G", {430, 220, 150, 28}}, {"Bf 110C", {430, 270, 150, 28}},
    {"Britain", {60, 400, 120, 28}},  {"USA", {260, 400, 120, 28}},
    {"EXIT", {460, 400, 120, 28}},
};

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
    for (const Caption &caption : kCaptions) {
        painter.fillRect(caption.rect, QColor(20, 24, 18));
        painter.setPen(QColor(200, 190, 140));
        painter.drawRect(caption.rect.adjusted(0, 0, -1, -1));
        painter.setPen(QColor(255, 255, 255));
        painter.drawText(caption.rect, Qt::AlignCenter, QString::fromLatin1(caption.text));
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
    for (const Caption &caption : kCaptions)
        out << "  " << caption.text << ": " << caption.rect.left() << " " << caption.rect.top()
            << " " << caption.rect.width() << " " << caption.rect.height() << "\n";
    return 0;
}
