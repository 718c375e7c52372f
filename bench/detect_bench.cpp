// The caption finder over two series of generated screens, the clean one (every side,
// caption style, backdrop and format) and the hard one (the styles of players' own screens),
// each from its own seed: per style the share of rows found right, wrong and not found, and
// the time per screen against one bare "tesseract IMAGE - --psm 11" pass over the same file
// in the same run.
// Usage: detect_bench [CLEAN_SCREENS] [CLEAN_SEED] [HARD_SCREENS] [HARD_SEED]; prints a table
// per series and one of its rows not found by reason, the RESULT lines of bench/run.sh's
// table, and on standard error a line per row that was missed (with its reason) or wrong.
// With DETECT_BENCH_ROWS_ONLY set, the rows only.

#include "bench_support.h"
#include "detect/caption_finder.h"
#include "detect/not_found.h"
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
#include <map>
#include <string>

using namespace menumaker;

namespace {

// The counts of one style. Each judged row goes into exactly one of right, wrong and notFound, so
// the three together equal `rows`; PrintTable relies on this when it works out the share not
// found.
struct Tally
{
    int screens = 0;
    int rows = 0;
    int right = 0;
    int wrong = 0;
    std::map<detect::NotFound, int> notFound;
    double finderSeconds = 0;
    // Stays 0 when TimedAgainstTesseract() is false.
    double tesseractSeconds = 0;
};

// DETECT_BENCH_ROWS_ONLY set: only the rows are counted, without the bare Tesseract pass that
// takes about as long as the finder itself.
bool TimedAgainstTesseract()
{
    // Static, so the environment is read once and the answer cannot change between screens.
    static const bool timed = !std::getenv("DETECT_BENCH_ROWS_ONLY");
    return timed;
}

// Wall time of one complete process, with its start-up and its own decoding of the file. A failure
// ends the program, because a pass left out would make the baseline look faster than it is.
double TesseractSeconds(const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    QProcess tesseract;
    tesseract.start(QStringLiteral("tesseract"),
                    {path, QStringLiteral("-"), QStringLiteral("--psm"), QStringLiteral("11")});
    // No time limit: on a loaded machine one pass may take minutes.
    if (!tesseract.waitForFinished(-1) || tesseract.exitCode() != 0) {
        // Also reached when the program cannot be started, as waitForFinished then returns false.
        std::fprintf(stderr, "tesseract failed on %s\n", qPrintable(path));
        std::exit(1);
    }
    return timer.nsecsElapsed() / 1e9;
}

// Writes one line to standard error for a row that was wrong or missed. The row must have a truth,
// which is dereferenced without a check; Measure skips the rows that have none. `reason` is
// printed only when `found` is empty.
void Report(const char *what, const std::string &where, const screens::Screen &drawn,
            std::size_t row, const std::optional<detect::PixelRect> &found,
            detect::NotFound reason = detect::NotFound::No)
{
    const QRect &t = drawn.truth[row]->rect;
    std::fprintf(stderr, "%s %s row %zu \"%s\": truth %d %d %d %d", what, where.c_str(), row,
                 drawn.captions[row].c_str(), t.left(), t.top(), t.width(), t.height());
    // For a caption that is not boxed the truth has a second, outer rectangle, so both are
    // printed.
    if (!drawn.truth[row]->boxed) {
        const QRect &o = drawn.truth[row]->outer;
        std::fprintf(stderr, " within %d %d %d %d", o.left(), o.top(), o.width(), o.height());
    }
    if (found)
        std::fprintf(stderr, ", found %d %d %d %d", found->left, found->top, found->width,
                     found->height);
    else
        std::fprintf(stderr, ": %s", std::string(detect::NotFoundText(reason)).c_str());
    std::fprintf(stderr, "\n");
}

// The finder over one screen through a file of `format`, counted into `tally`.
void Measure(const screens::Screen &drawn, screens::PictureFormat format, int jpegQuality,
             const QString &path, const std::string &where, Tally &tally)
{
    if (!drawn.problem.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", where.c_str(), qPrintable(drawn.problem));
        std::exit(1);
    }
    // The finder gets the picture as read back from the file, not the drawn one, so whatever the
    // format loses, such as JPEG detail, is part of the test.
    const QString problem = screens::WritePicture(drawn.image, path, format, jpegQuality);
    const QImage decoded(path);
    if (!problem.isEmpty() || decoded.isNull()) {
        std::fprintf(stderr, "cannot write and read %s\n", qPrintable(path));
        std::exit(1);
    }
    detect::Rgb8Image picture = screens::ToRgb8(decoded);
    QElapsedTimer timer;
    // The clock covers building the finder as well as the search, since either may do part of the
    // work. Decoding the file and converting it to Rgb8Image are done before it starts.
    timer.start();
    const detect::CaptionFinder finder(std::move(picture));
    const detect::CaptionResults search = finder.findCaptions(drawn.captions);
    tally.finderSeconds += timer.nsecsElapsed() / 1e9;
    if (search.problem) {
        std::fprintf(stderr, "%s\n", search.problem->c_str());
        std::exit(1);
    }
    // Reads the same file the finder's picture came from, so both figures are for the same pixels.
    if (TimedAgainstTesseract())
        tally.tesseractSeconds += TesseractSeconds(path);
    ++tally.screens;
    // The captions, truths, rectangles and reasons share one index, the row.
    for (std::size_t row = 0; row < drawn.captions.size(); ++row) {
        // A row without a truth cannot be judged and is left out of `rows` too, so it does not
        // lower the shares.
        if (!drawn.truth[row])
            continue;
        ++tally.rows;
        const auto &found = search.rects[row];
        if (found && screens::FoundRight(*found, *drawn.truth[row])) {
            ++tally.right;
        } else if (found) {
            ++tally.wrong;
            Report("WRONG", where, drawn, row, found, search.reasons[row]);
        } else {
            // The map's operator[] starts a reason seen for the first time at 0.
            ++tally.notFound[search.reasons[row]];
            Report("missed", where, drawn, row, found, search.reasons[row]);
        }
    }
}

// A percentage; the lower bound of 1 avoids dividing by zero for a style without rows. Share(45,
// 60) is 75.0 and Share(0, 0) is 0.0.
double Share(int part, int whole)
{
    return 100.0 * part / std::max(whole, 1);
}

// Prints a line per style and a last line for the series. The last line is computed from summed
// counts, not from the styles' percentages: 9 of 10 and 10 of 30 rows right give 19 of 40, or
// 47.5%, where averaging 90% and 33.3% would give about 61.7%.
void PrintTable(const char *series, const std::vector<std::pair<std::string, Tally>> &styles)
{
    std::printf("\n%s\n%-52s %7s %6s %7s %7s %10s %10s\n", series, "style", "screens", "rows",
                "right", "wrong", "not found", "ms/screen");
    Tally all;
    for (const auto &[name, t] : styles) {
        std::printf("%-52s %7d %6d %6.1f%% %6.1f%% %9.1f%% %10.0f\n", name.c_str(), t.screens,
                    t.rows, Share(t.right, t.rows), Share(t.wrong, t.rows),
                    Share(t.rows - t.right - t.wrong, t.rows),
                    1000 * t.finderSeconds / std::max(t.screens, 1));
        all.screens += t.screens;
        all.rows += t.rows;
        all.right += t.right;
        all.wrong += t.wrong;
        all.finderSeconds += t.finderSeconds;
    }
    std::printf("%-52s %7d %6d %6.1f%% %6.1f%% %9.1f%% %10.0f\n", "all", all.screens, all.rows,
                Share(all.right, all.rows), Share(all.wrong, all.rows),
                Share(all.rows - all.right - all.wrong, all.rows),
                1000 * all.finderSeconds / std::max(all.screens, 1));
    std::printf("%s: %d rows wrong\n", series, all.wrong);
}

// The reasons rows were not found, a column each, with a short heading; the reasons' own
// words under the table.
struct ReasonColumn
{
    detect::NotFound reason;
    const char *heading;
};
// The order here is the order of the columns. A reason without an entry would still count as not
// found in PrintTable but appear in no column, so a new reason needs a line here. Headings longer
// than 11 characters would push the columns out of line.
constexpr ReasonColumn kReasonColumns[] = {
    {detect::NotFound::NoReading, "no reading"},
    {detect::NotFound::ReadAlike, "read alike"},
    {detect::NotFound::CaptionsAlike, "capt. alike"},
    {detect::NotFound::EdgeInDoubt, "edge doubt"},
    {detect::NotFound::UnlikeTheOthers, "size unlike"},
    {detect::NotFound::TooManyRegions, "too many"},
    {detect::NotFound::NothingLooked, "not looked"},
    {detect::NotFound::Stopped, "stopped"},
};

// Splits the rows not found by reason, as counts and not as shares. Its columns and their headings
// come from kReasonColumns, so the heading line and the figures cannot drift apart.
void PrintReasons(const char *series, const std::vector<std::pair<std::string, Tally>> &styles)
{
    std::printf("\n%s, rows not found by reason\n%-52s", series, "style");
    for (const ReasonColumn &column : kReasonColumns)
        std::printf(" %11s", column.heading);
    std::printf("\n");
    std::map<detect::NotFound, int> all;
    const auto printRow = [](const std::string &name,
                             const std::map<detect::NotFound, int> &count) {
        std::printf("%-52s", name.c_str());
        for (const ReasonColumn &column : kReasonColumns) {
            // Looks the reason up without inserting it, as the map is const; a reason that never
            // occurred prints as 0.
            const auto found = count.find(column.reason);
            std::printf(" %11d", found == count.end() ? 0 : found->second);
        }
        std::printf("\n");
    };
    for (const auto &[name, t] : styles) {
        printRow(name, t.notFound);
        for (const auto &[reason, count] : t.notFound)
            all[reason] += count;
    }
    printRow("all", all);
}

// The legend for the short headings, printed once after the tables of both series.
void PrintReasonWords()
{
    for (const ReasonColumn &column : kReasonColumns)
        std::printf("  %-12s %s\n", column.heading,
                    std::string(detect::NotFoundText(column.reason)).c_str());
}

// Adds up only what the RESULT lines need, the screens and the two times. The row counts of the
// returned tally stay 0.
Tally Sum(const std::vector<std::pair<std::string, Tally>> &styles)
{
    Tally all;
    for (const auto &entry : styles) {
        all.screens += entry.second.screens;
        all.finderSeconds += entry.second.finderSeconds;
        all.tesseractSeconds += entry.second.tesseractSeconds;
    }
    return all;
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt needs a QGuiApplication before fonts can be used, even for drawing into images; no window
    // is opened.
    QGuiApplication application(argc, argv);
    // Arguments are taken by position, so a later one can only be given along with those before
    // it. atoi makes 0 of text that is not a number, and a count of 0 skips the series.
    const int cleanCount = argc > 1 ? std::atoi(argv[1]) : 60;
    const auto cleanSeed = static_cast<std::uint32_t>(argc > 2 ? std::atoi(argv[2]) : 1);
    const int hardCount = argc > 3 ? std::atoi(argv[3]) : 120;
    const auto hardSeed = static_cast<std::uint32_t>(argc > 4 ? std::atoi(argv[4]) : 1);
    const QTemporaryDir folder;

    // Measure's tally is picked by using the screen's style as an index, so these names have to
    // stand in the order of that enumeration's values.
    const char *const cleanStyles[] = {"framed", "filled", "framed and filled", "plain"};
    std::vector<std::pair<std::string, Tally>> clean;
    for (const char *name : cleanStyles)
        clean.emplace_back(name, Tally{});
    for (int i = 0; i < cleanCount; ++i) {
        const screens::SeriesScreen entry = screens::SeriesEntry(i, cleanSeed);
        const std::string where = "clean screen " + std::to_string(i);
        // Each screen gets its own file name from its number, with the format's name as the
        // suffix.
        Measure(
            screens::DrawScreen(entry.options), entry.format, entry.jpegQuality,
            folder.filePath(QStringLiteral("clean%1.").arg(i) + screens::FormatName(entry.format)),
            where, clean[static_cast<std::size_t>(entry.options.style)].second);
    }
    std::vector<std::pair<std::string, Tally>> hard;
    // Filled in the order of the style values, as the loop below uses a screen's style as the
    // index.
    for (int style = 0; style < screens::kHardStyles; ++style)
        hard.emplace_back(screens::StyleName(static_cast<screens::HardStyle>(style)), Tally{});
    for (int i = 0; i < hardCount; ++i) {
        const screens::HardSeriesScreen entry = screens::HardSeriesEntry(i, hardSeed);
        const std::string where = "hard screen " + std::to_string(i) + " (" +
                                  screens::StyleName(entry.options.style) + ")";
        Measure(
            screens::DrawHardScreen(entry.options), entry.format, entry.jpegQuality,
            folder.filePath(QStringLiteral("hard%1.").arg(i) + screens::FormatName(entry.format)),
            where, hard[static_cast<std::size_t>(entry.options.style)].second);
    }
    std::printf("clean series from seed %u, hard series from seed %u\n", cleanSeed, hardSeed);
    PrintTable("clean series", clean);
    PrintTable("hard series", hard);
    PrintReasons("clean series", clean);
    PrintReasons("hard series", hard);
    PrintReasonWords();

    // The example screen under examples/: every row's box, each edge within a pixel.
    std::printf("\n");
    for (const char *suffix : {"bmp", "jpg", "gif"}) {
        const QImage example(QStringLiteral(MENUMAKER_EXAMPLES_DIR "/hangarg.") +
                             QString::fromLatin1(suffix));
        const detect::CaptionFinder finder(screens::ToRgb8(example));
        // The captions are those of the Axis side, and row i of the result is compared with
        // kExampleBoxes[i], so that table must hold a box for each caption.
        const detect::CaptionResults search =
            finder.findCaptions(screens::SideCaptions(Side::Axis));
        int right = 0;
        for (std::size_t row = 0; row < search.rects.size(); ++row) {
            const detect::PixelRect &box = screens::kExampleBoxes[row];
            // A row that was not found adds 0, just like one found in the wrong place.
            right += search.rects[row] &&
                             screens::FoundRight(
                                 *search.rects[row],
                                 screens::BoxTruth(QRect(box.left, box.top, box.width, box.height)))
                         ? 1
                         : 0;
        }
        std::printf("example screen hangarg.%s: %d of %zu rows right\n", suffix, right,
                    search.rects.size());
    }

    // Pairs hold pointers, so the tallies are not copied into the list.
    for (const auto &[name, styles] : {std::pair{"clean", &clean}, std::pair{"hard", &hard}}) {
        const Tally all = Sum(*styles);
        // Without screens the means below would divide by zero, and without the Tesseract pass
        // there is no baseline to compare with.
        if (!all.screens || !TimedAgainstTesseract())
            continue;
        const std::string figure = std::string("caption finder, ") + name +
                                   " series, time per screen (tesseract --psm 11)";
        // These are means over the series, not medians: 12 seconds for 60 screens print as 200 ms.
        // The goal of 2.0 allows the finder twice the time of the bare pass.
        bench::PrintResult(figure.c_str(), 1000 * all.finderSeconds / all.screens,
                           1000 * all.tesseractSeconds / all.screens, "ms", 2.0);
    }
    return 0;
}
