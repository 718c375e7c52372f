/*
 * Builds the records of kept test screens and writes a screen's picture and truth to a folder. A
 * GoldenScreen carries a closure that draws only when called, so making the record draws nothing.
 * The helpers turn an entry of the hard or clean series, or a set of options, into such a record;
 * WriteGolden then runs the closure and saves the result.
 */
#include "golden_screens.h"

#include "screen_series.h"
#include "truth_file.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace menumaker::screens {
namespace {

constexpr std::uint32_t kGoldenSeed = 20261224;

bool KeptAsPng(PictureFormat format)
{
    return format == PictureFormat::Bmp || format == PictureFormat::Bmp8;
}

QString Extension(PictureFormat format)
{
    return QString::fromLatin1(KeptAsPng(format) ? "png" : FormatName(format));
}

GoldenScreen HardGolden(const HardSeriesScreen &entry, const QString &name)
{
    // The options are copied into the closure because `entry` may be gone by the time the screen
    // is drawn.
    return {[options = entry.options] { return DrawHardScreen(options); }, entry.format,
            entry.jpegQuality, QStringLiteral("%1.%2").arg(name, Extension(entry.format))};
}

} // namespace

std::vector<GoldenScreen> GoldenScreens()
{
    std::vector<GoldenScreen> goldens;
    // Adding whole rounds of kHardStyles, which is 12, leaves the remainder the same: style 4
    // gives index 4 + 12 * 1 = 16.
    for (int style = 0; style < kHardStyles; ++style) {
        // Each style on a side of its own in turn.
        const HardSeriesScreen entry =
            HardSeriesEntry(style + kHardStyles * (style % 3), kGoldenSeed);
        goldens.push_back(HardGolden(entry, QString::fromLatin1(StyleKey(entry.options.style))));
    }
    return goldens;
}

const GoldenScreen *CaseScreenNamed(const QString &caseName)
{
    // Built once and kept, so the pointer returned stays valid. The name is compared up to the
    // first dot, so a case name must contain none.
    static const std::vector<GoldenScreen> cases = CaseScreens();
    for (const GoldenScreen &golden : cases)
        if (golden.fileName.section(QLatin1Char('.'), 0, 0) == caseName)
            return &golden;
    return nullptr;
}

GoldenScreen CaseScreen(const char *name, const ScreenOptions &options, PictureFormat format)
{
    return {[options] { return DrawScreen(options); }, format, 80,
            QStringLiteral("%1.%2").arg(QString::fromLatin1(name), Extension(format))};
}

GoldenScreen HardCaseScreen(const char *name, int index, std::uint32_t seed)
{
    return HardGolden(HardSeriesEntry(index, seed), QString::fromLatin1(name));
}

GoldenScreen SeriesCaseScreen(const char *name, int index, std::uint32_t seed)
{
    const SeriesScreen entry = SeriesEntry(index, seed);
    return {[options = entry.options] { return DrawScreen(options); }, entry.format,
            entry.jpegQuality,
            QStringLiteral("%1.%2").arg(QString::fromLatin1(name), Extension(entry.format))};
}

QString WriteGolden(const GoldenScreen &golden, const QString &folder)
{
    const Screen screen = golden.draw();
    if (!screen.problem.isEmpty())
        return screen.problem;
    const QString path = QDir(folder).filePath(golden.fileName);
    if (KeptAsPng(golden.format)) {
        // PNG is lossless, so quality 0 affects only the size of the file.
        const QImage decoded = ThroughFile(screen.image, golden.format, golden.jpegQuality);
        if (decoded.isNull() || !decoded.save(path, "PNG", 0))
            return QStringLiteral("could not write %1").arg(path);
    } else if (const QString problem =
                   WritePicture(screen.image, path, golden.format, golden.jpegQuality);
               !problem.isEmpty()) {
        return problem;
    }
    QFile truth(path + QStringLiteral(".txt"));
    if (!truth.open(QIODevice::WriteOnly))
        return QStringLiteral("could not write %1").arg(truth.fileName());
    // Declared after the file, the stream is destroyed first and flushes its text while the file
    // is still open.
    QTextStream lines(&truth);
    for (std::size_t row = 0; row < screen.captions.size(); ++row)
        lines << TruthLine(screen.captions[row], screen.truth[row]) << "\n";
    return {};
}

} // namespace menumaker::screens
