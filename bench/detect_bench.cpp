// The caption finder over generated screens of every side, style, backdrop and format:
// the share of rows found right, the rows given a wrong rectangle, and the time per screen
// against one bare "tesseract IMAGE - --psm 11" pass over the same file in the same run.
// Usage: detect_bench [SCREENS] [SEED]; prints the RESULT lines of bench/run.sh's table
// and a line per row that was missed or wrong.

#include "bench_support.h"
#include "detect/caption_finder.h"
#include "example_screen.h"
#include "found_check.h"
#include "picture_files.h"
#include "screen_series.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

using namespace menumaker;

namespace {

struct Tally
{
    int rows = 0;
    int right = 0;
    int wrong = 0;
    std::vector<double> finderSeconds;
    std::vector<double> tesseractSeconds;
};

double TesseractSeconds(const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    QProcess tesseract;
    tesseract.start(QStringLiteral("tesseract"),
                    {path, QStringLiteral("-"), QStringLiteral("--psm"), QStringLiteral("11")});
    if (!tesseract.waitForFinished(60000) || tesseract.exitCode() != 0) {
        std::fprintf(stderr, "tesseract failed on %s\n", qPrintable(path));
        std::exit(1);
    }
    return timer.nsecsElapsed() / 1e9;
}

void Report(const char *what, int screen, const screens::Screen &drawn, std::size_t row,
            const std::optional<detect::PixelRect> &found)
{
    const QRect &t = *drawn.truth[row];
    std::fprintf(stderr, "%s screen %d row %zu \"%s\": truth %d %d %d %d", what, screen, row,
                 drawn.captions[row].c_str(), t.left(), t.top(), t.width(), t.height());
    if (found)
        std::fprintf(stderr, ", found %d %d %d %d", found->left, found->top, found->width,
                     found->height);
    std::fprintf(stderr, "\n");
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 60;
    const auto seed = static_cast<std::uint32_t>(argc > 2 ? std::atoi(argv[2]) : 1);
    const QTemporaryDir folder;
    Tally tally;
    for (int i = 0; i < count; ++i) {
        const screens::SeriesScreen entry = screens::SeriesEntry(i, seed);
        const screens::Screen drawn = screens::DrawScreen(entry.options);
        const QString path =
            folder.filePath(QStringLiteral("screen%1.").arg(i) + screens::FormatName(entry.format));
        const QString problem =
            screens::WritePicture(drawn.image, path, entry.format, entry.jpegQuality);
        const QImage decoded(path);
        if (!problem.isEmpty() || decoded.isNull()) {
            std::fprintf(stderr, "cannot write and read %s\n", qPrintable(path));
            return 1;
        }
        detect::Rgb8Image picture = screens::ToRgb8(decoded);

        QElapsedTimer timer;
        timer.start();
        const detect::CaptionFinder finder(std::move(picture));
        const detect::CaptionResults search = finder.findCaptions(drawn.captions);
        tally.finderSeconds.push_back(timer.nsecsElapsed() / 1e9);
        if (search.problem) {
            std::fprintf(stderr, "%s\n", search.problem->c_str());
            return 1;
        }
        tally.tesseractSeconds.push_back(TesseractSeconds(path));

        for (std::size_t row = 0; row < drawn.captions.size(); ++row) {
            if (!drawn.truth[row])
                continue;
            ++tally.rows;
            const auto &found = search.rects[row];
            if (found && screens::FoundRight(*found, *drawn.truth[row], drawn.boxed)) {
                ++tally.right;
            } else if (found) {
                ++tally.wrong;
                Report("WRONG", i, drawn, row, found);
            } else {
                Report("missed", i, drawn, row, found);
            }
        }
    }
    // The example screen under examples/: every row's box, each edge within a pixel.
    for (const char *suffix : {"bmp", "jpg", "gif"}) {
        const QImage example(QStringLiteral(MENUMAKER_EXAMPLES_DIR "/hangarg.") +
                             QString::fromLatin1(suffix));
        const detect::CaptionFinder finder(screens::ToRgb8(example));
        const detect::CaptionResults search =
            finder.findCaptions(screens::SideCaptions(Side::Axis));
        int right = 0;
        for (std::size_t row = 0; row < search.rects.size(); ++row) {
            const detect::PixelRect &box = screens::kExampleBoxes[row];
            right += search.rects[row] && screens::FoundRight(
                                              *search.rects[row],
                                              QRect(box.left, box.top, box.width, box.height), true)
                         ? 1
                         : 0;
        }
        std::printf("example screen hangarg.%s: %d of %zu rows right\n", suffix, right,
                    search.rects.size());
    }

    double finderTotal = 0, tesseractTotal = 0;
    for (double s : tally.finderSeconds)
        finderTotal += s;
    for (double s : tally.tesseractSeconds)
        tesseractTotal += s;
    std::printf("caption finder over %d screens, %d rows: %d right (%.1f%%), %d wrong\n", count,
                tally.rows, tally.right, 100.0 * tally.right / std::max(tally.rows, 1),
                tally.wrong);
    bench::PrintResult("caption finder, time per screen (tesseract --psm 11)",
                       1000 * finderTotal / count, 1000 * tesseractTotal / count, "ms", 2.0);
    bench::PrintResult("caption finder, median time per screen",
                       1000 * bench::Median(tally.finderSeconds),
                       1000 * bench::Median(tally.tesseractSeconds), "ms", 2.0);
    return 0;
}
