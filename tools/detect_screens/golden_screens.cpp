#include "golden_screens.h"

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

} // namespace

std::vector<GoldenScreen> GoldenScreens()
{
    std::vector<GoldenScreen> goldens;
    for (int style = 0; style < kHardStyles; ++style) {
        // Each style on a side of its own in turn.
        const HardSeriesScreen entry =
            HardSeriesEntry(style + kHardStyles * (style % 3), kGoldenSeed);
        goldens.push_back(
            {entry,
             QStringLiteral("%1.%2").arg(
                 QString::fromLatin1(StyleKey(entry.options.style)),
                 QString::fromLatin1(KeptAsPng(entry.format) ? "png" : FormatName(entry.format)))});
    }
    return goldens;
}

QString WriteGolden(const GoldenScreen &golden, const QString &folder)
{
    const Screen screen = DrawHardScreen(golden.entry.options);
    if (!screen.problem.isEmpty())
        return screen.problem;
    const QString path = QDir(folder).filePath(golden.fileName);
    if (KeptAsPng(golden.entry.format)) {
        const QImage decoded =
            ThroughFile(screen.image, golden.entry.format, golden.entry.jpegQuality);
        if (decoded.isNull() || !decoded.save(path, "PNG"))
            return QStringLiteral("could not write %1").arg(path);
    } else if (const QString problem =
                   WritePicture(screen.image, path, golden.entry.format, golden.entry.jpegQuality);
               !problem.isEmpty()) {
        return problem;
    }
    QFile truth(path + QStringLiteral(".txt"));
    if (!truth.open(QIODevice::WriteOnly))
        return QStringLiteral("could not write %1").arg(truth.fileName());
    QTextStream lines(&truth);
    for (std::size_t row = 0; row < screen.captions.size(); ++row)
        lines << TruthLine(screen.captions[row], screen.truth[row]) << "\n";
    return {};
}

} // namespace menumaker::screens
