// detect_screens make FOLDER COUNT [SEED]: writes COUNT varied screens in every format with
//   a truth file (truth_file.h).
// detect_screens make-hard FOLDER COUNT [SEED]: the same for screens in the styles of players'
//   own, each row's truth a box or the letters and the largest rectangle still right.
// detect_screens goldens FOLDER: writes the screens kept under tests/data/screens again.
// detect_screens cases FOLDER: writes the screens kept under tests/data/cases again.
// detect_screens find IMAGE SIDE: runs the caption finder over a picture of SIDE (usa,
//   britain or axis) and prints its regions and each row's rectangle.

#include "detect/caption_finder.h"
#include "detect/caption_regions.h"
#include "detect/ocr_reader.h"
#include "golden_screens.h"
#include "picture_files.h"
#include "screen_series.h"
#include "truth_file.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <cstring>
#include <optional>

using namespace menumaker;

namespace {

// Names match only in lower case; anything else gives nullopt, which main turns into the usage
// text.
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

// Left, top, width and height in pixels, or "-" where there is no rectangle.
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

// Prints one line for each caption of the side, in the order SideCaptions gives them. Returns 1 if
// the picture cannot be read, the search reports a problem or the OCR reader does not open.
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
    // The finder's rects and reasons are indexed like the captions passed in; a reason is read
    // only where the row has no rectangle.
    for (std::size_t row = 0; row < captions.size(); ++row) {
        out << QString::fromStdString(captions[row]) << ": " << RectText(search.rects[row]);
        if (!search.rects[row])
            out << " (" << QString::fromUtf8(detect::NotFoundText(search.reasons[row])) << ")";
        out << "\n";
    }
    // Setting this variable to any value, even an empty one, adds the list of regions. It comes
    // after the rows, so a reader that fails to open costs only this part.
    if (std::getenv("DETECT_SCREENS_REGIONS")) {
        const detect::Rgb8Image picture = screens::ToRgb8(image);
        Result<detect::OcrReader> reader = detect::OcrReader::open();
        if (!reader) {
            std::fprintf(stderr, "%s\n", reader.message().c_str());
            return 1;
        }
        const detect::Params params;
        // Each region is read once, at the first of the reading heights, from its text rectangle
        // rather than its whole box. Trimming keeps the reader's surrounding whitespace from
        // breaking the one-line output.
        for (const detect::CaptionRegion &region : detect::FindCaptionRegions(picture, params))
            out << (region.boxed ? "box " : "text ") << RectText(region.rect) << " reads in "
                << RectText(region.text) << ": "
                << QString::fromStdString(reader->read(detect::ReadableLine(
                                              picture, region.text, params.reading.heights.front(),
                                              params.ink, region.boxed, region.ink)))
                       .trimmed()
                << "\n";
    }
    return 0;
}

// Writes each screen as a picture and a truth file beside it. The index and the seed pick the
// entry. The first problem ends the run with 1, and the files written before it stay.
int Make(const char *folderName, int count, std::uint32_t seed, bool hard)
{
    const QDir folder(QString::fromLocal8Bit(folderName));
    for (int i = 0; i < count; ++i) {
        const screens::SeriesScreen clean = screens::SeriesEntry(i, seed);
        // A clean entry is wrapped in the hard type with empty options, only to carry its format
        // and quality, so that naming and writing below are the same for both kinds. Its own
        // options are drawn from `clean`.
        const screens::HardSeriesScreen entry =
            hard ? screens::HardSeriesEntry(i, seed)
                 : screens::HardSeriesScreen{{}, clean.format, clean.jpegQuality};
        const screens::Screen screen =
            hard ? screens::DrawHardScreen(entry.options) : screens::DrawScreen(clean.options);
        if (!screen.problem.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(screen.problem));
            return 1;
        }
        // The index is padded to three digits and the format's name is the extension: index 7
        // gives "screen007" and index 1000 simply grows to four digits.
        const QString name = QStringLiteral("screen%1.%2")
                                 .arg(i, 3, 10, QLatin1Char('0'))
                                 .arg(QString::fromLatin1(screens::FormatName(entry.format)));
        const QString problem = screens::WritePicture(screen.image, folder.filePath(name),
                                                      entry.format, entry.jpegQuality);
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(problem));
            return 1;
        }
        // The picture's full name is kept in front of ".txt", extension included.
        QFile truth(folder.filePath(name + QStringLiteral(".txt")));
        if (!truth.open(QIODevice::WriteOnly))
            return 1;
        QTextStream lines(&truth);
        // Captions and truth run in parallel, one line for each row.
        for (std::size_t row = 0; row < screen.captions.size(); ++row)
            lines << screens::TruthLine(screen.captions[row], screen.truth[row]) << "\n";
    }
    return 0;
}

// Serves both the goldens and the cases command. It stops at the first screen that cannot be
// written.
int WriteGoldens(const std::vector<screens::GoldenScreen> &goldens, const char *folder)
{
    for (const screens::GoldenScreen &golden : goldens)
        if (const QString problem = screens::WriteGolden(golden, QString::fromLocal8Bit(folder));
            !problem.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(problem));
            return 1;
        }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt needs its application object before fonts are used, so it is made before any command
    // draws a caption.
    QGuiApplication application(argc, argv);
    // The side is checked as part of the condition: an unknown one falls through to the usage
    // text, and the optional is dereferenced only when it holds a value.
    if (argc >= 4 && !std::strcmp(argv[1], "find") && SideNamed(argv[3]))
        return Find(argv[2], *SideNamed(argv[3]));
    if (argc == 3 && !std::strcmp(argv[1], "goldens"))
        return WriteGoldens(screens::GoldenScreens(), argv[2]);
    if (argc == 3 && !std::strcmp(argv[1], "cases"))
        return WriteGoldens(screens::CaseScreens(), argv[2]);
    // Both make commands share one path and differ only in the last argument. Without a SEED the
    // series uses 1.
    if (argc >= 4 && (!std::strcmp(argv[1], "make") || !std::strcmp(argv[1], "make-hard")))
        return Make(argv[2], std::atoi(argv[3]),
                    argc > 4 ? static_cast<std::uint32_t>(std::atoi(argv[4])) : 1u,
                    !std::strcmp(argv[1], "make-hard"));
    std::fprintf(stderr, "usage: detect_screens make|make-hard FOLDER COUNT [SEED] | goldens "
                         "FOLDER | cases FOLDER | find IMAGE SIDE\n");
    // 2 stands for a wrong command line, apart from the 1 of a command that failed.
    return 2;
}
