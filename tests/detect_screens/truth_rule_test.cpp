// Where a caption truly is, and which rectangles count as right for it: a button's outer edge
// within a pixel; plain text's letters whole, with at most three pixels beyond its letters and
// their outline, shadow or glow.

#include "found_check.h"
#include "truth_file.h"

#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace menumaker::screens {
namespace {

struct RuleCase
{
    const char *name;
    CaptionTruth truth;
    detect::PixelRect found;
    // Whether FoundRight must accept the rectangle.
    bool right;
};

void PrintTo(const RuleCase &c, std::ostream *out)
{
    *out << c.name;
}

// The rule table below copies these three, and objects in one source file are initialised in the
// order of their definition, so they must stay above it.
const CaptionTruth kButton = BoxTruth(QRect(100, 50, 120, 30));
const CaptionTruth kLetters = PlainTruth(QRect(100, 50, 60, 12));
const CaptionTruth kShadowed = PlainTruth(QRect(100, 50, 60, 12), QRect(102, 52, 60, 12));

// Rectangles are left, top, width, height. ButtonOnePixelOffEverySide spans columns 99 to 220
// where the button spans 100 to 219, so each edge is one off and still right.
// LettersFourPixelsBelow ends at row 65, while the letters end at 61 and three more pixels reach
// only 64. ShadowAndFourPixels ends at row 67, one past the 66 that the shadow allows.
const RuleCase kRules[] = {
    {"ButtonExact", kButton, {100, 50, 120, 30}, true},
    {"ButtonOnePixelOffEverySide", kButton, {99, 51, 122, 28}, true},
    {"ButtonTwoPixelsWide", kButton, {100, 50, 122, 30}, false},
    {"ButtonWithItsShadowTakenIn", kButton, {100, 50, 123, 33}, false},
    {"ButtonInsideItsFrame", kButton, {102, 52, 116, 26}, false},
    {"LettersExact", kLetters, {100, 50, 60, 12}, true},
    {"LettersThreePixelsAround", kLetters, {97, 47, 66, 18}, true},
    {"LettersFourPixelsLeft", kLetters, {96, 50, 64, 12}, false},
    {"LettersFourPixelsBelow", kLetters, {100, 50, 60, 16}, false},
    {"LettersLastColumnCut", kLetters, {100, 50, 59, 12}, false},
    {"LettersTopRowCut", kLetters, {100, 51, 60, 11}, false},
    {"ShadowTakenIn", kShadowed, {100, 50, 62, 14}, true},
    {"ShadowAndThreePixels", kShadowed, {97, 47, 68, 20}, true},
    {"ShadowAndFourPixels", kShadowed, {100, 50, 62, 18}, false},
};

class TruthRule : public testing::TestWithParam<RuleCase>
{};

TEST_P(TruthRule, AcceptsExactlyTheRectanglesWithinTheRule)
{
    const RuleCase &c = GetParam();
    EXPECT_EQ(FoundRight(c.found, c.truth), c.right);
}

INSTANTIATE_TEST_SUITE_P(Rule, TruthRule, testing::ValuesIn(kRules),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(TruthFile, KeepsEveryKindOfRowAsItWas)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("screen.png.txt"));
    // One row for each form a line can take: a box, letters with their outer limit, and a row
    // without a truth.
    const std::vector<TruthRow> rows = {
        {"Bf 109K", kButton}, {"FW 190D", kShadowed}, {"Me 262A", std::nullopt}};
    {
        // The inner block ends the stream and then the file, so everything is flushed and closed
        // before the file is read back.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QTextStream out(&file);
        for (const TruthRow &row : rows)
            out << TruthLine(row.caption, row.truth) << "\n";
    }
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Pins the format byte for byte. The second line's outer limit comes from letters and shadow
    // together, 100 50 62 14, widened by three pixels on each side to 97 47 68 20.
    EXPECT_EQ(written.readAll().toStdString(), "Bf 109K\tbox 100 50 120 30\n"
                                               "FW 190D\tletters 100 50 60 12\twithin 97 47 68 20\n"
                                               "Me 262A\t-\n");
    QString problem;
    const std::vector<TruthRow> read = ReadTruthFile(path, problem);
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    ASSERT_EQ(read.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(read[i].caption, rows[i].caption);
        ASSERT_EQ(read[i].truth.has_value(), rows[i].truth.has_value());
        if (rows[i].truth) {
            EXPECT_EQ(read[i].truth->rect, rows[i].truth->rect);
            // A box line stores no outer rectangle, so the reader has to work out the same one
            // that BoxTruth gave.
            EXPECT_EQ(read[i].truth->outer, rows[i].truth->outer);
            EXPECT_EQ(read[i].truth->boxed, rows[i].truth->boxed);
        }
    }
}

TEST(TruthFile, RefusesALineThatIsNoRowsTruthNamingIt)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("screen.png.txt"));
    // In turn: a box with only three numbers, letters without their outer limit, an outer limit
    // that starts inside the letters, and a caption with nothing after it. A row without a truth
    // needs its dash.
    for (const char *bad : {"Bf 109K\tbox 100 50 120\n", "Bf 109K\tletters 1 2 3 4\n",
                            "Bf 109K\tletters 10 10 5 5\twithin 11 11 5 5\n", "Bf 109K\n"}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A good first line shows that the message counts lines from 1, and that rows already read
        // are dropped when a later one fails.
        file.write("EXIT\tbox 1 2 3 4\n");
        file.write(bad);
        file.close();
        QString problem;
        EXPECT_TRUE(ReadTruthFile(path, problem).empty()) << bad;
        EXPECT_TRUE(problem.endsWith(QStringLiteral("line 2: not a row's truth")))
            << problem.toStdString();
    }
}

} // namespace
} // namespace menumaker::screens
