// The finder on the screens kept under tests/data/screens, one of each of the players' styles,
// read from their files with the truth beside them: for every screen, exactly which rows are
// found (each right by the truth) and which are left not found and why.

#include "../case_names.h"
#include "outcome_letters.h"
#include "screen_helpers.h"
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
    {"CamouflageOutlined", "camouflage-outlined.gif", "nnnn+nnnnn+"},
    {"CapitalsBevelled", "capitals-bevelled.png", "+++++++++++"},
    {"DitheredMetallic", "dithered-metallic.png", "nnnnnnnnnnn"},
    {"DoubledBevelled", "doubled-bevelled.png", "+++++++++"},
    {"GradientRounded", "gradient-rounded.png", "e++e+eee+++"},
    {"LowContrast", "low-contrast.png", "nnnnnnnnn"},
    {"MetalShadowButtons", "metal-shadow-buttons.jpg", "nnnnnnnee"},
    {"SkyShadowed", "sky-shadowed.jpg", "+++n+n+++"},
    {"SmallListBar", "small-list-bar.gif", "n++n+++++"},
    {"SmallOnButtons", "small-on-buttons.png", "nnnnnnnnn"},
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

} // namespace
} // namespace menumaker::detect_tests
