// The screens kept under tests/data/screens and tests/data/cases are what the generator draws
// on this machine: same pixels (within the rounding a drawing library may differ by) and the
// same truth, so that a machine with other fonts or another drawing library shows at once, and
// so does a change to the generator that would leave the kept screens behind.

#include "../case_names.h"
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

struct KeptSet
{
    const char *name;
    std::vector<GoldenScreen> (*screens)();
    const char *folder;
};

using menumaker::testing::PrintTo;

const KeptSet kKeptSets[] = {
    {"HardStyles", &GoldenScreens, MENUMAKER_SCREENS_DIR},
    {"FinderCases", &CaseScreens, MENUMAKER_CASES_DIR},
};

class KeptScreens : public ::testing::TestWithParam<KeptSet>
{};

TEST_P(KeptScreens, AreWhatTheGeneratorDraws)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows: the kept screens are drawn with the fonts of the Linux build; "
                    "the Windows build's Qt draws with fonts of its own, wider";
#endif
    const QDir kept(QString::fromLatin1(GetParam().folder));
    const QTemporaryDir folder;
    for (const GoldenScreen &golden : GetParam().screens()) {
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
            ASSERT_EQ(keptTruth[row].truth.has_value(), drawnTruth[row].truth.has_value())
                << "row " << row;
            if (!keptTruth[row].truth)
                continue;
            EXPECT_EQ(keptTruth[row].truth->rect, drawnTruth[row].truth->rect) << "row " << row;
            EXPECT_EQ(keptTruth[row].truth->outer, drawnTruth[row].truth->outer) << "row " << row;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kept, KeptScreens, ::testing::ValuesIn(kKeptSets),
                         menumaker::testing::CaseName());

} // namespace
} // namespace menumaker::screens
