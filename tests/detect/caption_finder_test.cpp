// The finder on generated screens of every side, caption style and picture format, with
// captions in capitals and boxes that cast shadows: every row is found, at its box's outer
// edge (its shadow included) or around its text.

#include "screen_helpers.h"

namespace menumaker::detect_tests {
namespace {

using screens::Backdrop;
using screens::CaptionStyle;
using screens::PictureFormat;

// Runs the caption finder over a table of generated screens, one test per table row. A row's side,
// style, backdrop, oddity and seed go to DrawScreen, which gives the screen with its captions and
// their true places; the picture format goes to FindOn together with that screen and the captions
// to look for. The results are then checked by caption index, so captions, truth and found
// rectangles must stay in the same order.
struct ScreenCase
{
    // Becomes the last part of the test's name, so GoogleTest needs it unique in the table and
    // made only of ASCII letters, digits and underscores.
    const char *name;
    Side side;
    CaptionStyle style;
    Backdrop backdrop;
    PictureFormat format;
    std::uint32_t seed;
    // Last and defaulted, so that rows for ordinary screens can end at the seed.
    screens::Oddity oddity = screens::Oddity::None;
};

// Tests are named by their case, the same on every run.
void PrintTo(const ScreenCase &c, std::ostream *out)
{
    *out << c.name;
}

// Rows are filled by position, in the order of the fields above. A new field placed before the
// oddity would shift the values of every row.
const ScreenCase kScreens[] = {
    {"AxisFramedSolidBmp", Side::Axis, CaptionStyle::Framed, Backdrop::Solid, PictureFormat::Bmp,
     11},
    {"AxisPlainGradientJpeg", Side::Axis, CaptionStyle::Plain, Backdrop::Gradient,
     PictureFormat::Jpeg, 12},
    {"AxisFilledNoisyGif", Side::Axis, CaptionStyle::Filled, Backdrop::Noisy, PictureFormat::Gif,
     13},
    {"BritainFilledBlotchyBmp", Side::Britain, CaptionStyle::Filled, Backdrop::Blotchy,
     PictureFormat::Bmp, 21},
    {"BritainFramedFilledSolidJpeg", Side::Britain, CaptionStyle::FramedFilled, Backdrop::Solid,
     PictureFormat::Jpeg, 22},
    {"BritainPlainSolidGif", Side::Britain, CaptionStyle::Plain, Backdrop::Solid,
     PictureFormat::Gif, 23},
    {"UsaPlainNoisyBmp", Side::Usa, CaptionStyle::Plain, Backdrop::Noisy, PictureFormat::Bmp, 34},
    {"UsaFramedBlotchyJpeg", Side::Usa, CaptionStyle::Framed, Backdrop::Blotchy,
     PictureFormat::Jpeg, 32},
    {"UsaFramedFilledGradientGif", Side::Usa, CaptionStyle::FramedFilled, Backdrop::Gradient,
     PictureFormat::Gif, 33},
    {"BritainRoundedGradientJpeg", Side::Britain, CaptionStyle::Rounded, Backdrop::Gradient,
     PictureFormat::Jpeg, 42},
    {"UsaRoundedNoisyGif", Side::Usa, CaptionStyle::Rounded, Backdrop::Noisy, PictureFormat::Gif,
     43},
    {"AxisRaisedSolidBmp", Side::Axis, CaptionStyle::Raised, Backdrop::Solid, PictureFormat::Bmp,
     51},
    {"BritainRaisedGradientBmp", Side::Britain, CaptionStyle::Raised, Backdrop::Gradient,
     PictureFormat::Bmp, 55},
    // Captions in capitals, and boxes that cast shadows.
    {"AxisCapitalsFramedBmp", Side::Axis, CaptionStyle::Framed, Backdrop::Solid, PictureFormat::Bmp,
     61, screens::Oddity::Capitals},
    {"BritainCapitalsPlainJpeg", Side::Britain, CaptionStyle::Plain, Backdrop::Gradient,
     PictureFormat::Jpeg, 62, screens::Oddity::Capitals},
    {"UsaCapitalsFilledGif", Side::Usa, CaptionStyle::Filled, Backdrop::Noisy, PictureFormat::Gif,
     64, screens::Oddity::Capitals},
    {"AxisShadowsFramedFilledGif", Side::Axis, CaptionStyle::FramedFilled, Backdrop::Solid,
     PictureFormat::Gif, 71, screens::Oddity::DropShadows},
    {"BritainShadowsFramedFilledBmp", Side::Britain, CaptionStyle::FramedFilled, Backdrop::Gradient,
     PictureFormat::Bmp, 72, screens::Oddity::DropShadows},
    {"AxisShadowsRoundedBmp", Side::Axis, CaptionStyle::Rounded, Backdrop::Solid,
     PictureFormat::Bmp, 76, screens::Oddity::DropShadows},
    {"UsaShadowsFilledJpeg", Side::Usa, CaptionStyle::Filled, Backdrop::Solid, PictureFormat::Jpeg,
     73, screens::Oddity::DropShadows},
};

class FinderOnScreen : public testing::TestWithParam<ScreenCase>
{};

TEST_P(FinderOnScreen, FindsEveryRowWhereItIsDrawn)
{
    const ScreenCase &c = GetParam();
    // The braces here are positional too, but in another order than the table's: the oddity comes
    // before the seed.
    const screens::Screen screen =
        screens::DrawScreen({c.side, c.style, c.backdrop, c.oddity, c.seed});
    const detect::CaptionResults search = FindOn(screen, c.format, screen.captions);
    // Stops the test on a mismatch, since the loop below indexes the rectangles by caption row.
    ASSERT_EQ(search.rects.size(), screen.captions.size());
    ExpectNoneWrong(screen, search);
    // This loop asks only whether each caption has a rectangle, not where it lies. The true place
    // is dereferenced only when a row is missing, because GoogleTest evaluates the streamed
    // message on failure alone.
    for (std::size_t row = 0; row < screen.captions.size(); ++row)
        EXPECT_TRUE(search.rects[row]) << "row " << row << " \"" << screen.captions[row]
                                       << "\" not found; drawn at " << RectText(*screen.truth[row]);
}

INSTANTIATE_TEST_SUITE_P(Screens, FinderOnScreen, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<ScreenCase> &info) {
                             // Gives names such as
                             // Screens/FinderOnScreen.FindsEveryRowWhereItIsDrawn/AxisFramedSolidBmp,
                             // which a test filter can pick out without depending on the row's
                             // position.
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace menumaker::detect_tests
