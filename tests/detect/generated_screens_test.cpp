// The finder on generated screens, read from the files kept under tests/data/cases (what each
// shows is in tools/detect_screens/case_screens.cpp): for every screen, exactly which rows are
// found (each at its box's outer edge, a shadow cast beside it left out, or around its
// letters) and which are left not found and why. A wrong rectangle fails every case.

#include "../case_names.h"
#include "screen_helpers.h"

namespace menumaker::detect_tests {
namespace {

using menumaker::testing::PrintTo;

struct ScreenCase
{
    const char *name; // of the case and of its kept screen
    // One letter for each row: what the finder gives it (see OutcomeLetter).
    const char *outcomes;
};

const ScreenCase kScreens[] = {
    // Every side, caption style, backdrop and format.
    {"AxisFramedSolidBmp", "+++++++++++"},
    {"AxisPlainGradientJpeg", "+++++++++++"},
    {"AxisFilledNoisyGif", "+++++++++++"},
    {"BritainFilledBlotchyBmp", "+++++++++"},
    {"BritainFramedFilledSolidJpeg", "+++++++++"},
    {"BritainPlainSolidGif", "+++++++++"},
    {"UsaPlainNoisyBmp", "+++++++++"},
    {"UsaFramedBlotchyJpeg", "+++++++++"},
    {"UsaFramedFilledGradientGif", "+++++++++"},
    {"BritainRoundedGradientJpeg", "+++++++++"},
    {"UsaRoundedNoisyGif", "+++++++++"},
    // Raised buttons: a dark band below and right may be the shadow they cast, no part of
    // them, or their bevel. A shadow whose corners start one offset in from the button's, in
    // a shade of the backdrop, gives the button's edge; elsewhere the edge is in doubt.
    {"AxisRaisedSolidBmp", "+++++++++++"},
    {"BritainRaisedGradientBmp", "++++eeeee"},
    // Captions in capitals, and boxes that cast shadows, their edge told as above.
    {"AxisCapitalsFramedBmp", "+++++++++++"},
    {"BritainCapitalsPlainJpeg", "+++++++++"},
    {"UsaCapitalsFilledGif", "+++++++++"},
    {"AxisShadowsFramedFilledGif", "eeeeeeeeeee"},
    {"BritainShadowsFramedFilledBmp", "+++++++++"},
    {"AxisShadowsRoundedBmp", "+++e+++e+++"},
    {"UsaShadowsFilledJpeg", "eeeeeeeee"},
    // A line runs under the first box of each column, touching it or close: that box's edge is
    // in doubt.
    {"LineUnderBoxFramedJpeg", "e+++e++++++"},
    {"LineUnderBoxFilledBmp", "e++e+++++"},
    {"LineUnderBoxFramedFilledGif", "e++e+++++"},
    // The line touches the box: its step runs on past the box's corners, so it is no edge of
    // the box's own.
    {"LineTouchingBoxFramedJpeg", "e+++e++++++"},
    // Every frame is faint and thin.
    {"FaintThinFramesJpeg", "+++++++++"},
    {"FaintThinFramesFilledJpeg", "+++++++++"},
    // More raised buttons, on other backdrops and through lossy files.
    {"RaisedGif", "nnnnnnnnn"},
    // On a dark backdrop the band a raised button casts is lighter than what lies beyond it:
    // no shadow, so the face's edge is the button's.
    {"RaisedOnDarkGif", "+++++++++++"},
    {"RaisedJpeg", "++++e++++"},
    // Faces close to the backdrop, their edge faint or unseen: where only the text stands out,
    // it does so on a patch that ends close around it, and the row is in doubt.
    {"FaintRoundedFacesBmp", "eeneeneee"},
    {"FaintRoundedFacesJpeg", "eeeeeeeeeee"},
    {"FaintRoundedFacesGif", "+++++++++"},
    // A rule under plain text is no part of it.
    {"UnderlinedPlainJpeg", "+++++++++"},
    {"UnderlinedPlainBmp", "+++++++++++"},
    // Nor is a bullet before it; but whether the rectangle should hold it is in doubt.
    {"BulletedPlainJpeg", "eeeeeeeee"},
    {"BulletedPlainGif", "eeeeeeeeeee"},
    // Filled faces close to the backdrop.
    {"FaintFacesJpeg", "++++e++++"},
    // The first caption is not on the screen; the second reads close to it.
    {"MissingCaptionAxis", "r++++++++++"},
    // The first caption is drawn twice, in its own place and in the second row's.
    {"SameCaptionTwiceBritain", "rc+++++++"},
    // The title reads as the first caption.
    {"DecoyTitleUsa", "r++++++++"},
    // Frames in JPEG: a line beside the frame sharing its colour sample, at the backdrop's
    // brightness, is no line of its own; where the outline led inside the frame on one side,
    // the frame's band outside that edge, as deep as across the box, is the frame's.
    {"FramedFilledHalfColour116", "++++e++++++"},
    {"FramedFilledRingUnlike102", "+++++++++"},
    // The frame's colour there lies unlike its colour across as far as JPEG's colour samples
    // do, and the colours beside it further.
    {"FramedFilledFrameUnlike66", "+++++++++"},
    // The frame's colour smeared over two lines outside it, the farther one a little.
    {"FramedFilledSmearedWide84", "+++++++++"},
    // A box over a line running across it whose edge was found past its frame, in the gap
    // before the frame of the box below: that frame is no band of its own.
    {"FramedLineAcross98", "+++++++e+++"},
};

class GeneratedScreen : public ::testing::TestWithParam<ScreenCase>
{};

TEST_P(GeneratedScreen, GivesEachRowItsRectangleOrItsReason)
{
    ExpectOutcomes(ReadCaseScreen(GetParam().name), GetParam().outcomes);
}

INSTANTIATE_TEST_SUITE_P(Screens, GeneratedScreen, ::testing::ValuesIn(kScreens),
                         menumaker::testing::CaseName());

// Two rows asking for the same caption cannot both have its one rectangle; neither gets it.
TEST(OneCaptionOnTwoRows, GivesNeitherRowARectangle)
{
    const KeptScreenFile screen = ReadCaseScreen("AxisFramedSolid42Bmp");
    ASSERT_TRUE(screen.problem.isEmpty()) << screen.problem.toStdString();
    std::vector<std::string> captions = screen.captions;
    captions[1] = captions[0];
    EXPECT_EQ(OutcomeLetters(FindOn(screen, captions)), "cc+++++++++");
}

} // namespace
} // namespace menumaker::detect_tests
