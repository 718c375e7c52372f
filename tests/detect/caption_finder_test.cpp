// The finder on generated screens of every side, caption style and picture format, with
// captions in capitals and boxes that cast shadows: every row is found, at its box's outer
// edge (its shadow included) or around its text.

#include "screen_helpers.h"

namespace menumaker::detect_tests {
namespace {

using screens::Backdrop;
using screens::CaptionStyle;
using screens::PictureFormat;

struct ScreenCase
{
    const char *name;
    Side side;
    CaptionStyle style;
    Backdrop backdrop;
    PictureFormat format;
    std::uint32_t seed;
};

// Tests are named by their case, the same on every run.
void PrintTo(const ScreenCase &c, std::ostream *out)
{
    *out << c.name;
}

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
};

void ExpectEveryRowFound(const screens::Screen &screen, PictureFormat format)
{
    const detect::CaptionSearch search = FindOn(screen, format, screen.captions);
    ASSERT_EQ(search.rects.size(), screen.captions.size());
    ExpectNoneWrong(screen, search);
    for (std::size_t row = 0; row < screen.captions.size(); ++row)
        EXPECT_TRUE(search.rects[row]) << "row " << row << " \"" << screen.captions[row]
                                       << "\" not found; drawn at " << RectText(*screen.truth[row]);
}

class FinderOnScreen : public testing::TestWithParam<ScreenCase>
{};

TEST_P(FinderOnScreen, FindsEveryRowWhereItIsDrawn)
{
    const ScreenCase &c = GetParam();
    ExpectEveryRowFound(
        screens::DrawScreen({c.side, c.style, c.backdrop, screens::Oddity::None, c.seed}),
        c.format);
}

INSTANTIATE_TEST_SUITE_P(Screens, FinderOnScreen, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<ScreenCase> &info) {
                             return std::string(info.param.name);
                         });

struct OddScreenCase
{
    const char *name;
    Side side;
    CaptionStyle style;
    Backdrop backdrop;
    screens::Oddity oddity;
    PictureFormat format;
    std::uint32_t seed;
};

void PrintTo(const OddScreenCase &c, std::ostream *out)
{
    *out << c.name;
}

const OddScreenCase kOddScreens[] = {
    {"AxisCapitalsFramedBmp", Side::Axis, CaptionStyle::Framed, Backdrop::Solid,
     screens::Oddity::Capitals, PictureFormat::Bmp, 61},
    {"BritainCapitalsPlainJpeg", Side::Britain, CaptionStyle::Plain, Backdrop::Gradient,
     screens::Oddity::Capitals, PictureFormat::Jpeg, 62},
    {"UsaCapitalsFilledGif", Side::Usa, CaptionStyle::Filled, Backdrop::Noisy,
     screens::Oddity::Capitals, PictureFormat::Gif, 64},
    {"AxisShadowsFramedFilledGif", Side::Axis, CaptionStyle::FramedFilled, Backdrop::Solid,
     screens::Oddity::DropShadows, PictureFormat::Gif, 71},
    {"BritainShadowsFramedFilledBmp", Side::Britain, CaptionStyle::FramedFilled, Backdrop::Gradient,
     screens::Oddity::DropShadows, PictureFormat::Bmp, 72},
    {"AxisShadowsRoundedBmp", Side::Axis, CaptionStyle::Rounded, Backdrop::Solid,
     screens::Oddity::DropShadows, PictureFormat::Bmp, 76},
    {"UsaShadowsFilledJpeg", Side::Usa, CaptionStyle::Filled, Backdrop::Solid,
     screens::Oddity::DropShadows, PictureFormat::Jpeg, 73},
};

class FinderOnOddScreen : public testing::TestWithParam<OddScreenCase>
{};

TEST_P(FinderOnOddScreen, FindsEveryRowWhereItIsDrawn)
{
    const OddScreenCase &c = GetParam();
    ExpectEveryRowFound(screens::DrawScreen({c.side, c.style, c.backdrop, c.oddity, c.seed}),
                        c.format);
}

INSTANTIATE_TEST_SUITE_P(Screens, FinderOnOddScreen, testing::ValuesIn(kOddScreens),
                         [](const testing::TestParamInfo<OddScreenCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace menumaker::detect_tests
