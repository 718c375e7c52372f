// Where the picture leaves a row in doubt, the row is left not found rather than given a
// rectangle that may be wrong; the other rows are still found right.

#include "screen_helpers.h"

namespace menumaker::detect_tests {
namespace {

using screens::Oddity;

struct DoubtCase
{
    const char *name;
    Side side;
    screens::CaptionStyle style;
    Oddity oddity;
    std::vector<std::size_t> rowsInDoubt;
};

// Tests are named by their case, the same on every run.
void PrintTo(const DoubtCase &c, std::ostream *out)
{
    *out << c.name;
}

const DoubtCase kDoubts[] = {
    // The first caption is not on the screen; the others read close to it.
    {"MissingCaptionAxis",
     Side::Axis,
     screens::CaptionStyle::FramedFilled,
     Oddity::MissingCaption,
     {0}},
    // The first caption is drawn twice, in its own place and in the second row's.
    {"SameCaptionTwiceBritain",
     Side::Britain,
     screens::CaptionStyle::Filled,
     Oddity::SameCaptionTwice,
     {0, 1}},
    // The title reads as the first caption.
    {"DecoyTitleUsa", Side::Usa, screens::CaptionStyle::Plain, Oddity::DecoyTitle, {0}},
};

class DoubtfulRows : public testing::TestWithParam<DoubtCase>
{};

TEST_P(DoubtfulRows, AreLeftNotFound)
{
    const DoubtCase &c = GetParam();
    const screens::Screen screen =
        screens::DrawScreen({c.side, c.style, screens::Backdrop::Solid, c.oddity, 41});
    const detect::CaptionResults search =
        FindOn(screen, screens::PictureFormat::Bmp, screen.captions);
    ExpectNoneWrong(screen, search);
    for (std::size_t row : c.rowsInDoubt)
        EXPECT_FALSE(search.rects[row])
            << "row " << row << " found at " << RectText(search.rects[row]);
    // The other sides and EXIT read like none of the rows in doubt.
    for (std::size_t row = screen.captions.size() - 3; row < screen.captions.size(); ++row)
        EXPECT_TRUE(search.rects[row]) << "row " << row << " not found";
}

INSTANTIATE_TEST_SUITE_P(Screens, DoubtfulRows, testing::ValuesIn(kDoubts),
                         [](const testing::TestParamInfo<DoubtCase> &info) {
                             return std::string(info.param.name);
                         });

// Two rows asking for the same caption cannot both have its one rectangle; neither gets it.
TEST(DoubtfulRows, TwoRowsWithOneCaptionGetNeither)
{
    const screens::Screen screen = screens::DrawScreen(
        {Side::Axis, screens::CaptionStyle::Framed, screens::Backdrop::Solid, Oddity::None, 42});
    std::vector<std::string> captions = screen.captions;
    captions[1] = captions[0];
    const detect::CaptionResults search = FindOn(screen, screens::PictureFormat::Bmp, captions);
    EXPECT_FALSE(search.rects[0]) << RectText(search.rects[0]);
    EXPECT_FALSE(search.rects[1]) << RectText(search.rects[1]);
    EXPECT_TRUE(search.rects[2]);
}

} // namespace
} // namespace menumaker::detect_tests
