// The finder on generated screens: for every screen, exactly which rows are found (each at its
// box's outer edge, a shadow cast beside it left out, or around its letters) and which are
// left not found and why. A wrong rectangle fails every case.

#include "../case_names.h"
#include "outcome_letters.h"
#include "screen_helpers.h"

namespace menumaker::detect_tests {
namespace {

using menumaker::testing::PrintTo;
using screens::Backdrop;
using screens::CaptionStyle;
using screens::Oddity;
using screens::PictureFormat;

struct ScreenCase
{
    const char *name;
    screens::ScreenOptions screen;
    PictureFormat format;
    // One letter for each row: what the finder gives it (see OutcomeLetter).
    const char *outcomes;
};

const ScreenCase kScreens[] = {
    // Every side, caption style, backdrop and format.
    {"AxisFramedSolidBmp",
     {Side::Axis, CaptionStyle::Framed, Backdrop::Solid, Oddity::None, 11},
     PictureFormat::Bmp,
     "+++++++++++"},
    {"AxisPlainGradientJpeg",
     {Side::Axis, CaptionStyle::Plain, Backdrop::Gradient, Oddity::None, 12},
     PictureFormat::Jpeg,
     "+++++++++++"},
    {"AxisFilledNoisyGif",
     {Side::Axis, CaptionStyle::Filled, Backdrop::Noisy, Oddity::None, 13},
     PictureFormat::Gif,
     "+++++++++++"},
    {"BritainFilledBlotchyBmp",
     {Side::Britain, CaptionStyle::Filled, Backdrop::Blotchy, Oddity::None, 21},
     PictureFormat::Bmp,
     "+++++++++"},
    {"BritainFramedFilledSolidJpeg",
     {Side::Britain, CaptionStyle::FramedFilled, Backdrop::Solid, Oddity::None, 22},
     PictureFormat::Jpeg,
     "+++++++++"},
    {"BritainPlainSolidGif",
     {Side::Britain, CaptionStyle::Plain, Backdrop::Solid, Oddity::None, 23},
     PictureFormat::Gif,
     "+++++++++"},
    {"UsaPlainNoisyBmp",
     {Side::Usa, CaptionStyle::Plain, Backdrop::Noisy, Oddity::None, 34},
     PictureFormat::Bmp,
     "+++++++++"},
    {"UsaFramedBlotchyJpeg",
     {Side::Usa, CaptionStyle::Framed, Backdrop::Blotchy, Oddity::None, 32},
     PictureFormat::Jpeg,
     "+++++++++"},
    {"UsaFramedFilledGradientGif",
     {Side::Usa, CaptionStyle::FramedFilled, Backdrop::Gradient, Oddity::None, 33},
     PictureFormat::Gif,
     "+++++++++"},
    {"BritainRoundedGradientJpeg",
     {Side::Britain, CaptionStyle::Rounded, Backdrop::Gradient, Oddity::None, 42},
     PictureFormat::Jpeg,
     "+++++++++"},
    {"UsaRoundedNoisyGif",
     {Side::Usa, CaptionStyle::Rounded, Backdrop::Noisy, Oddity::None, 43},
     PictureFormat::Gif,
     "+++++++++"},
    // Raised buttons: a dark band below and right may be the shadow they cast, no part of
    // them, or their bevel: their edge is in doubt.
    {"AxisRaisedSolidBmp",
     {Side::Axis, CaptionStyle::Raised, Backdrop::Solid, Oddity::None, 51},
     PictureFormat::Bmp,
     "eeeeeeeeeee"},
    {"BritainRaisedGradientBmp",
     {Side::Britain, CaptionStyle::Raised, Backdrop::Gradient, Oddity::None, 55},
     PictureFormat::Bmp,
     "eeeeeeeee"},
    // Captions in capitals, and boxes that cast shadows, their edge in doubt as above.
    {"AxisCapitalsFramedBmp",
     {Side::Axis, CaptionStyle::Framed, Backdrop::Solid, Oddity::Capitals, 61},
     PictureFormat::Bmp,
     "+++++++++++"},
    {"BritainCapitalsPlainJpeg",
     {Side::Britain, CaptionStyle::Plain, Backdrop::Gradient, Oddity::Capitals, 62},
     PictureFormat::Jpeg,
     "+++++++++"},
    {"UsaCapitalsFilledGif",
     {Side::Usa, CaptionStyle::Filled, Backdrop::Noisy, Oddity::Capitals, 64},
     PictureFormat::Gif,
     "+++++++++"},
    {"AxisShadowsFramedFilledGif",
     {Side::Axis, CaptionStyle::FramedFilled, Backdrop::Solid, Oddity::DropShadows, 71},
     PictureFormat::Gif,
     "eeeeeeeeeee"},
    {"BritainShadowsFramedFilledBmp",
     {Side::Britain, CaptionStyle::FramedFilled, Backdrop::Gradient, Oddity::DropShadows, 72},
     PictureFormat::Bmp,
     "eeeeeeeee"},
    {"AxisShadowsRoundedBmp",
     {Side::Axis, CaptionStyle::Rounded, Backdrop::Solid, Oddity::DropShadows, 76},
     PictureFormat::Bmp,
     "eeeeeeeeeee"},
    {"UsaShadowsFilledJpeg",
     {Side::Usa, CaptionStyle::Filled, Backdrop::Solid, Oddity::DropShadows, 73},
     PictureFormat::Jpeg,
     "eeeeeeeee"},
    // A line runs under the first box of each column, touching it or close: that box's edge is
    // in doubt.
    {"LineUnderBoxFramedJpeg",
     {Side::Axis, CaptionStyle::Framed, Backdrop::Solid, Oddity::LineUnderFirstBox, 51},
     PictureFormat::Jpeg,
     "e+++e++++++"},
    {"LineUnderBoxFilledBmp",
     {Side::Usa, CaptionStyle::Filled, Backdrop::Solid, Oddity::LineUnderFirstBox, 52},
     PictureFormat::Bmp,
     "e++e+++++"},
    {"LineUnderBoxFramedFilledGif",
     {Side::Britain, CaptionStyle::FramedFilled, Backdrop::Solid, Oddity::LineUnderFirstBox, 53},
     PictureFormat::Gif,
     "e++e+++++"},
    // The line touches the box: its step runs on past the box's corners, so it is no edge of
    // the box's own.
    {"LineTouchingBoxFramedJpeg",
     {Side::Axis, CaptionStyle::Framed, Backdrop::Solid, Oddity::LineUnderFirstBox, 60},
     PictureFormat::Jpeg,
     "e+++e++++++"},
    // Every frame is faint and thin.
    {"FaintThinFramesJpeg",
     {Side::Britain, CaptionStyle::Framed, Backdrop::Solid, Oddity::FaintThinFrames, 54},
     PictureFormat::Jpeg,
     "+++++++++"},
    {"FaintThinFramesFilledJpeg",
     {Side::Usa, CaptionStyle::FramedFilled, Backdrop::Solid, Oddity::FaintThinFrames, 55},
     PictureFormat::Jpeg,
     "+++++++++"},
    // More raised buttons, on other backdrops and through lossy files.
    {"RaisedGif",
     {Side::Usa, CaptionStyle::Raised, Backdrop::Solid, Oddity::None, 53},
     PictureFormat::Gif,
     "nnnnnnnnn"},
    // On a dark backdrop the band a raised button casts is lighter than what lies beyond it:
    // no shadow, so the face's edge is the button's.
    {"RaisedOnDarkGif",
     {Side::Axis, CaptionStyle::Raised, Backdrop::Solid, Oddity::None, 54},
     PictureFormat::Gif,
     "+++++++++++"},
    {"RaisedJpeg",
     {Side::Britain, CaptionStyle::Raised, Backdrop::Solid, Oddity::None, 52},
     PictureFormat::Jpeg,
     "eeeeeeeee"},
    // Faces close to the backdrop, their edge faint or unseen: where only the text stands out,
    // it does so on a patch that ends close around it, and the row is in doubt.
    {"FaintRoundedFacesBmp",
     {Side::Usa, CaptionStyle::Rounded, Backdrop::Solid, Oddity::FaintFaces, 56},
     PictureFormat::Bmp,
     "eeneeneee"},
    {"FaintRoundedFacesJpeg",
     {Side::Axis, CaptionStyle::Rounded, Backdrop::Solid, Oddity::FaintFaces, 57},
     PictureFormat::Jpeg,
     "eeeeeeeeeee"},
    {"FaintRoundedFacesGif",
     {Side::Britain, CaptionStyle::Rounded, Backdrop::Solid, Oddity::FaintFaces, 58},
     PictureFormat::Gif,
     "+++++++++"},
    // A rule under plain text is no part of it.
    {"UnderlinedPlainJpeg",
     {Side::Britain, CaptionStyle::Plain, Backdrop::Solid, Oddity::Underlined, 81},
     PictureFormat::Jpeg,
     "+++++++++"},
    {"UnderlinedPlainBmp",
     {Side::Axis, CaptionStyle::Plain, Backdrop::Solid, Oddity::Underlined, 82},
     PictureFormat::Bmp,
     "+++++++++++"},
    // Nor is a bullet before it; but whether the rectangle should hold it is in doubt.
    {"BulletedPlainJpeg",
     {Side::Usa, CaptionStyle::Plain, Backdrop::Solid, Oddity::Bulleted, 83},
     PictureFormat::Jpeg,
     "eeeeeeeen"},
    {"BulletedPlainGif",
     {Side::Axis, CaptionStyle::Plain, Backdrop::Solid, Oddity::Bulleted, 84},
     PictureFormat::Gif,
     "eeeeeeeeeee"},
    // Filled faces close to the backdrop.
    {"FaintFacesJpeg",
     {Side::Britain, CaptionStyle::Filled, Backdrop::Solid, Oddity::FaintFaces, 59},
     PictureFormat::Jpeg,
     "++++e++++"},
    // The first caption is not on the screen; the second reads close to it.
    {"MissingCaptionAxis",
     {Side::Axis, CaptionStyle::FramedFilled, Backdrop::Solid, Oddity::MissingCaption, 41},
     PictureFormat::Bmp,
     "r++++++++++"},
    // The first caption is drawn twice, in its own place and in the second row's.
    {"SameCaptionTwiceBritain",
     {Side::Britain, CaptionStyle::Filled, Backdrop::Solid, Oddity::SameCaptionTwice, 41},
     PictureFormat::Bmp,
     "rc+++++++"},
    // The title reads as the first caption.
    {"DecoyTitleUsa",
     {Side::Usa, CaptionStyle::Plain, Backdrop::Solid, Oddity::DecoyTitle, 41},
     PictureFormat::Bmp,
     "r++++++++"},
};

class GeneratedScreen : public ::testing::TestWithParam<ScreenCase>
{};

TEST_P(GeneratedScreen, GivesEachRowItsRectangleOrItsReason)
{
    const ScreenCase &c = GetParam();
    const screens::Screen screen = screens::DrawScreen(c.screen);
    ASSERT_TRUE(screen.problem.isEmpty()) << screen.problem.toStdString();
    const detect::CaptionResults search = FindOn(screen, c.format, screen.captions);
    ASSERT_EQ(search.rects.size(), screen.captions.size());
    ASSERT_EQ(search.reasons.size(), screen.captions.size());
    ExpectNoneWrong(screen, search);
    std::string outcomes;
    for (std::size_t row = 0; row < screen.captions.size(); ++row)
        outcomes.push_back(OutcomeLetter(search.rects[row], search.reasons[row]));
    EXPECT_EQ(outcomes, c.outcomes);
}

INSTANTIATE_TEST_SUITE_P(Screens, GeneratedScreen, ::testing::ValuesIn(kScreens),
                         menumaker::testing::CaseName());

// Two rows asking for the same caption cannot both have its one rectangle; neither gets it.
TEST(OneCaptionOnTwoRows, GivesNeitherRowARectangle)
{
    const screens::Screen screen =
        screens::DrawScreen({Side::Axis, CaptionStyle::Framed, Backdrop::Solid, Oddity::None, 42});
    std::vector<std::string> captions = screen.captions;
    captions[1] = captions[0];
    const detect::CaptionResults search = FindOn(screen, PictureFormat::Bmp, captions);
    std::string outcomes;
    for (std::size_t row = 0; row < captions.size(); ++row)
        outcomes.push_back(OutcomeLetter(search.rects[row], search.reasons[row]));
    EXPECT_EQ(outcomes, "cc+++++++++");
}

} // namespace
} // namespace menumaker::detect_tests
