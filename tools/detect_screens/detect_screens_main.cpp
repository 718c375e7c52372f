// detect_screens make FOLDER COUNT [SEED]: writes COUNT varied screens in every format with
//   a truth file (one line per row: caption, then L T W H or "-").
// detect_screens find IMAGE SIDE: runs the caption finder over a picture of SIDE (usa,
//   britain or axis) and prints its regions and each row's rectangle.

#include "detect/caption_finder.h"
#include "detect/caption_regions.h"
#include "detect/ocr_reader.h"
#include "picture_files.h"
#include "screen_series.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <cstring>
#include <optional>

using namespace menumaker;

namespace {

std::optional<Side> SideNamed(const char *name)
{
    if (!std::strcmp(name, "usa"))
        return Side::Usa;
    if (!std::strcmp(name, "britain"))
        return Side::Britain;
    if (!std::strcmp(name, "axis"))
        return Side::Axis;
    return std::nullopt;
}

QString RectText(const std::optional<detect::PixelRect> &rect)
{
    if (!rect)
        return QStringLiteral("-");
    return QStringLiteral("%1 %2 %3 %4")
        .arg(rect->left)
        .arg(rect->top)
        .arg(rect->width)
        .arg(rect->height);
}

int Find(const char *path, Side side)
{
    QTextStream out(stdout);
    const QImage image(QString::fromLocal8Bit(path));
    if (image.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return 1;
    }
    const detect::CaptionFinder finder(screens::ToRgb8(image));
    const std::vector<std::string> captions = screens::SideCaptions(side);
    const detect::CaptionResults search = finder.findCaptions(captions);
    if (search.problem) {
        std::fprintf(stderr, "%s\n", search.problem->c_str());
        return 1;
    }
    for (std::size_t row = 0; row < captions.size(); ++row)
        out << QString::fromStdString(captions[row]) << ": " << RectText(search.rects[row]) << "\n";
    if (std::getenv("DETECT_SCREENS_REGIONS")) {
        const detect::Rgb8Image picture = screens::ToRgb8(image);
        std::string problem;
        std::optional<detect::OcrReader> reader = detect::OcrReader::Open(problem);
        if (!reader) {
            std::fprintf(stderr, "%s\n", problem.c_str());
            return 1;
        }
        for (const detect::CaptionRegion &region : detect::FindCaptionRegions(picture))
            out << (region.boxed ? "box " : "text ") << RectText(region.rect) << " reads in "
                << RectText(region.text) << ": "
                << QString::fromStdString(
                       reader->Read(detect::ReadableLine(picture, region.text, 48)))
                       .trimmed()
                << "\n";
    }
    return 0;
}

int Make(const char *folderName, int count, std::uint32_t seed)
{
    const QDir folder(QString::fromLocal8Bit(folderName));
    for (int i = 0; i < count; ++i) {
        const screens::SeriesScreen entry = screens::SeriesEntry(i, seed);
        const screens::Screen screen = screens::DrawScreen(entry.options);
        const QString name = QStringLiteral("screen%1.%2")
                                 .arg(i, 3, 10, QLatin1Char('0'))
                                 .arg(QString::fromLatin1(screens::FormatName(entry.format)));
        const QString problem = screens::WritePicture(screen.image, folder.filePath(name),
                                                      entry.format, entry.jpegQuality);
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(problem));
            return 1;
        }
        QFile truth(folder.filePath(name + QStringLiteral(".txt")));
        if (!truth.open(QIODevice::WriteOnly | QIODevice::Text))
            return 1;
        QTextStream lines(&truth);
        for (std::size_t row = 0; row < screen.captions.size(); ++row) {
            std::optional<detect::PixelRect> rect;
            if (const auto &t = screen.truth[row])
                rect = detect::PixelRect{t->left(), t->top(), t->width(), t->height()};
            lines << QString::fromStdString(screen.captions[row]) << "\t" << RectText(rect) << "\n";
        }
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc >= 4 && !std::strcmp(argv[1], "find") && SideNamed(argv[3]))
        return Find(argv[2], *SideNamed(argv[3]));
    if (argc >= 4 && !std::strcmp(argv[1], "make"))
        return Make(argv[2], std::atoi(argv[3]),
                    argc > 4 ? static_cast<std::uint32_t>(std::atoi(argv[4])) : 1u);
    std::fprintf(stderr, "usage: detect_screens make FOLDER COUNT [SEED] | find IMAGE SIDE\n");
    return 2;
}
