// The screens kept under tests/data/screens are what the series draws on this machine: same
// pixels (within the rounding a drawing library may differ by) and the same truth, so that a
// machine with other fonts or another drawing library shows at once.

#include "golden_screens.h"
#include "truth_file.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace menumaker::screens {
namespace {

// The largest difference of any channel of any pixel; -1 when the sizes differ.
int LargestDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

TEST(GoldenScreens, AreWhatTheSeriesDraws)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows: the kept screens are drawn with the fonts of the Linux build; "
                    "the Windows build's Qt draws with fonts of its own, wider";
#endif
    const QDir kept(QStringLiteral(MENUMAKER_SCREENS_DIR));
    const QTemporaryDir folder;
    for (const GoldenScreen &golden : GoldenScreens()) {
        SCOPED_TRACE(golden.fileName.toStdString());
        ASSERT_EQ(WriteGolden(golden, folder.path()), QString());
        const QImage expected(kept.filePath(golden.fileName));
        ASSERT_FALSE(expected.isNull()) << "missing: " << golden.fileName.toStdString();
        EXPECT_LE(
            LargestDifference(QImage(QDir(folder.path()).filePath(golden.fileName)), expected), 2);
        QString problem;
        const std::vector<TruthRow> keptTruth =
            ReadTruthFile(kept.filePath(golden.fileName + QStringLiteral(".txt")), problem);
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        const std::vector<TruthRow> drawnTruth = ReadTruthFile(
            QDir(folder.path()).filePath(golden.fileName + QStringLiteral(".txt")), problem);
        ASSERT_EQ(keptTruth.size(), drawnTruth.size());
        for (std::size_t row = 0; row < keptTruth.size(); ++row) {
            EXPECT_EQ(keptTruth[row].caption, drawnTruth[row].caption);
            ASSERT_TRUE(keptTruth[row].truth && drawnTruth[row].truth);
            EXPECT_EQ(keptTruth[row].truth->rect, drawnTruth[row].truth->rect) << "row " << row;
            EXPECT_EQ(keptTruth[row].truth->outer, drawnTruth[row].truth->outer) << "row " << row;
        }
    }
}

} // namespace
} // namespace menumaker::screens
