// The finder on screens of the players' styles: those kept under tests/data/screens, one of
// each style, read from their files with the truth beside them, and a few drawn here. For
// every screen, exactly which rows are found (each right by the truth) and which are left not
// found and why.

#include "../case_names.h"
#include "hard_screen.h"
#include "outcome_letters.h"
#include "screen_helpers.h"
#include "screen_series.h"
#include "truth_file.h"

#include <QDir>

namespace menumaker::detect_tests {
namespace {

using menumaker::testing::PrintTo;

struct KeptCase
{
    const char *name;
    const char *fileName;
    // One letter for each row: what the finder gives it (see OutcomeLetter).
    const char *outcomes;
};

const KeptCase kKept[] = {
    {"BitmapOnSky", "bitmap-on-sky.png", "nnnnn+++n"},
    {"CamouflageOutlined", "camouflage-outlined.gif", "++++e+u+en+"},
    {"CapitalsBevelled", "capitals-bevelled.png", "+++++++++++"},
    {"DitheredMetallic", "dithered-metallic.png", "e++e++e++++"},
    {"DoubledBevelled", "doubled-bevelled.png", "+++++++++"},
    {"GradientRounded", "gradient-rounded.png", "eeeeeeee+++"},
    {"LowContrast", "low-contrast.png", "+en++++++"},
    {"MetalShadowButtons", "metal-shadow-buttons.jpg", "enneeneee"},
    {"SkyShadowed", "sky-shadowed.jpg", "+++n+n+++"},
    {"SmallListBar", "small-list-bar.gif", "+++++++++"},
    {"SmallOnButtons", "small-on-buttons.png", "n++e++n+n"},
    {"ThinFramesTextured", "thin-frames-textured.png", "+++++++++"},
};

class KeptScreen : public ::testing::TestWithParam<KeptCase>
{};

TEST_P(KeptScreen, GivesEachRowItsRectangleOrItsReason)
{
    const KeptCase &c = GetParam();
    const QString path = QDir(QStringLiteral(MENUMAKER_SCREENS_DIR)).filePath(c.fileName);
    QString problem;
    const std::vector<screens::TruthRow> rows =
        screens::ReadTruthFile(path + QStringLiteral(".txt"), problem);
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    const QImage picture(path);
    ASSERT_FALSE(picture.isNull()) << path.toStdString();

    std::vector<std::string> captions;
    for (const screens::TruthRow &row : rows)
        captions.push_back(row.caption);
    const detect::CaptionFinder finder(screens::ToRgb8(picture));
    const detect::CaptionResults search = finder.findCaptions(captions);
    ASSERT_FALSE(search.problem) << *search.problem;
    std::string outcomes;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        outcomes.push_back(OutcomeLetter(search.rects[row], search.reasons[row]));
        if (!search.rects[row])
            continue;
        ASSERT_TRUE(rows[row].truth) << "row " << row << " is not on the screen but was found";
        EXPECT_TRUE(screens::FoundRight(*search.rects[row], *rows[row].truth))
            << "row " << row << " \"" << rows[row].caption << "\": found "
            << RectText(search.rects[row]) << ", drawn at " << RectText(*rows[row].truth);
    }
    EXPECT_EQ(outcomes, c.outcomes);
}

INSTANTIATE_TEST_SUITE_P(Files, KeptScreen, ::testing::ValuesIn(kKept),
                         menumaker::testing::CaseName());

// Screens of the hard series drawn here, where the finder once gave wrong rectangles.
struct HardCase
{
    const char *name;
    int index;
    std::uint32_t seed;
    const char *outcomes;
};

const HardCase kHard[] = {
    // Plain captions with a drop shadow on a sky: ink reaching past the letters' edges leaves
    // where they end in doubt; a panel of figures reads like a caption but is far taller.
    {"SkyShadowed15", 15, 1, "e+ee+++++"},
    {"SkyShadowed51", 51, 1, "+cu+++eee"},
    // Letters found as strokes of one colour on a textured backdrop: rivets beside a line
    // are no part of it; a stroke of the texture joined to a letter, far taller than the
    // others, leaves where the line ends in doubt.
    {"LowContrastRivets57", 57, 2, "ec+nec+n+"},
    {"LowContrastTallStroke105", 105, 1, "nnecnnnnenn"},
    {"CamouflageOutlined8", 8, 1, "n+neeeeee"},
    // A lighter band of the sky joined to the first letter is not of the letters' colour.
    {"SmallListOnSky97", 97, 2, "+++e++++e++"},
    // Seams across a metal plate touch and cross the buttons; metallic faces dithered to 256
    // colours, their frame darker than both the plate and the bright line inside it.
    {"DitheredMetallic17", 17, 1, "++++++e++"},
    {"DoubledBevelled7", 7, 1, "t+nnnn+e+"},
    // Bevelled buttons framed in a dark line: the lit and the shaded band step unlike.
    {"CapitalsBevelled74", 74, 1, "+++++++++"},
};

// The finder over screen `index` of the hard series from `seed`, through its file.
void FindOnHardScreen(int index, std::uint32_t seed, screens::Screen &screen,
                      detect::CaptionResults &search)
{
    const screens::HardSeriesScreen entry = screens::HardSeriesEntry(index, seed);
    screen = screens::DrawHardScreen(entry.options);
    ASSERT_TRUE(screen.problem.isEmpty()) << screen.problem.toStdString();
    const QImage decoded = screens::ThroughFile(screen.image, entry.format, entry.jpegQuality);
    search = detect::CaptionFinder(screens::ToRgb8(decoded)).findCaptions(screen.captions);
    ASSERT_FALSE(search.problem) << *search.problem;
}

class HardScreen : public ::testing::TestWithParam<HardCase>
{};

TEST_P(HardScreen, GivesEachRowItsRectangleOrItsReason)
{
    const HardCase &c = GetParam();
    screens::Screen screen;
    detect::CaptionResults search;
    FindOnHardScreen(c.index, c.seed, screen, search);
    ASSERT_FALSE(HasFatalFailure());
    ExpectNoneWrong(screen, search);
    std::string outcomes;
    for (std::size_t row = 0; row < screen.captions.size(); ++row)
        outcomes.push_back(OutcomeLetter(search.rects[row], search.reasons[row]));
    EXPECT_EQ(outcomes, c.outcomes);
}

INSTANTIATE_TEST_SUITE_P(Drawn, HardScreen, ::testing::ValuesIn(kHard),
                         menumaker::testing::CaseName());

// Single rows of hard screens whose other rows are not all right yet: what the finder gives
// the row, and never a wrong rectangle.
struct HardRowCase
{
    const char *name;
    int index;
    std::uint32_t seed;
    std::size_t row;
    char outcome;
};

const HardRowCase kHardRows[] = {
    // Letters found as strokes touching a seam of the metal plate, one letter joined to it:
    // where the line ends is in doubt.
    {"LowContrastSeamsSpitfire1A", 93, 2, 2, 'e'},
    {"LowContrastSeamsGermany", 93, 2, 6, 'e'},
    // A box seen around the strokes of a button's caption, where the edges found something
    // else than a box beyond doubt, is not taken.
    {"MetalShadowButtonsBritain", 106, 2, 8, 'e'},
};

class HardScreenRow : public ::testing::TestWithParam<HardRowCase>
{};

TEST_P(HardScreenRow, GivesTheRowItsRectangleOrItsReason)
{
    const HardRowCase &c = GetParam();
    screens::Screen screen;
    detect::CaptionResults search;
    FindOnHardScreen(c.index, c.seed, screen, search);
    ASSERT_FALSE(HasFatalFailure());
    const std::optional<detect::PixelRect> &found = search.rects[c.row];
    if (found) {
        EXPECT_TRUE(screens::FoundRight(*found, *screen.truth[c.row]))
            << "found " << RectText(found) << ", drawn at " << RectText(*screen.truth[c.row]);
    }
    EXPECT_EQ(OutcomeLetter(found, search.reasons[c.row]), c.outcome);
}

INSTANTIATE_TEST_SUITE_P(Drawn, HardScreenRow, ::testing::ValuesIn(kHardRows),
                         menumaker::testing::CaseName());

} // namespace
} // namespace menumaker::detect_tests
