// Buttons as players' screens draw them, on small pictures painted here: each button is
// found as a box at its outer edge, frame and bevel included, however the backdrop and the
// face around its letters are drawn.

#include "../case_names.h"
#include "detect/caption_regions.h"
#include "detect/readable_line.h"
#include "painted_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace menumaker::detect_tests {
namespace {

using menumaker::testing::PrintTo;

constexpr Colour kPlate{150, 150, 150};
constexpr Colour kSeam{40, 40, 40};
constexpr Colour kFrame{0, 0, 50};
constexpr Colour kInk{50, 0, 0};

// Bold capitals as blocks: a letter's stem and bars, `count` letters from `left`.
std::vector<Fill> Letters(int left, int top, int count, int height, bool bold)
{
    std::vector<Fill> letters;
    const int stroke = bold ? 3 : 2;
    for (int i = 0; i < count; ++i) {
        const int x = left + i * (bold ? 9 : 8);
        letters.push_back({{x, top, stroke, height}, kInk});
        letters.push_back({{x, top, bold ? 7 : 6, stroke}, kInk});
        letters.push_back({{x, top + height / 2, bold ? 6 : 5, stroke}, kInk});
        letters.push_back({{x, top + height - stroke, bold ? 7 : 6, stroke}, kInk});
    }
    return letters;
}

// A plate, with a seam down it or not.
std::vector<Fill> Plate(bool seamDown)
{
    std::vector<Fill> plate = {{{0, 0, 320, 100}, kPlate}};
    if (seamDown)
        plate.push_back({{100, 0, 2, 100}, kSeam});
    return plate;
}

struct ButtonCase
{
    const char *name;
    std::vector<Fill> fills;
    detect::PixelRect button;
};

const detect::PixelRect kButton{60, 30, 130, 30};

// A framed button over what lies below it, its face drawn by `face`, with letters.
std::vector<Fill> Button(std::vector<Fill> below, const std::vector<Fill> &face, bool bold)
{
    below.push_back({kButton, kFrame});
    below = Joined(below, face);
    return Joined(below, Letters(kButton.left + 12, kButton.top + 8, 10, 14, bold));
}

const std::vector<Fill> kFlatFace = {{{61, 31, 128, 28}, {190, 120, 190}}};
// Polished metal: a bright line under the frame, a light upper half and a darker lower one,
// dithered.
const std::vector<Fill> kMetalFace = {{{61, 31, 128, 1}, {255, 255, 255}},
                                      {{61, 32, 128, 13}, {204, 153, 204}, Colour{204, 204, 204}},
                                      {{61, 45, 128, 14}, {153, 102, 153}, Colour{102, 102, 153}}};
// Light above and left, shaded below and right, two pixels deep inside the frame.
const std::vector<Fill> kBevelledFace = {{{61, 31, 128, 28}, {90, 60, 60}},
                                         {{61, 31, 128, 2}, {200, 170, 170}},
                                         {{61, 31, 2, 28}, {200, 170, 170}},
                                         {{61, 57, 128, 2}, {40, 20, 20}},
                                         {{187, 31, 2, 28}, {40, 20, 20}}};

// A button with corners rounded `radius` pixels: its frame, one pixel wide, and its face, each
// row a span that bends in near the top and bottom.
std::vector<Fill> RoundedButton(const detect::PixelRect &box, int radius, const Fill &face)
{
    const auto inset = [&](int row, int r) {
        const int fromEnd = std::min(row, box.height - 1 - row);
        if (fromEnd >= r)
            return 0;
        const double up = r - fromEnd - 0.5;
        return r - static_cast<int>(std::lround(std::sqrt(r * r - up * up)));
    };
    std::vector<Fill> fills;
    for (int row = 0; row < box.height; ++row) {
        const int outer = inset(row, radius);
        fills.push_back({{box.left + outer, box.top + row, box.width - 2 * outer, 1}, kFrame});
        if (row == 0 || row == box.height - 1)
            continue;
        const int inner = std::max(outer + 1, 1 + inset(row - 1, radius - 1));
        fills.push_back({{box.left + inner, box.top + row, box.width - 2 * inner, 1},
                         face.colour,
                         face.dither});
    }
    return fills;
}

// A short caption on a wide button, low and rounded, on a dithered plate: the ends of the
// button bend away over much of its height.
const detect::PixelRect kRoundedButton{60, 40, 90, 20};
const std::vector<Fill> kDitheredPlate = {
    {{0, 0, 320, 100}, {153, 153, 153}, Colour{204, 153, 153}}};
const std::vector<Fill> kLowRoundedButton =
    Joined(Joined(kDitheredPlate,
                  RoundedButton(kRoundedButton, 5, {{}, {190, 120, 190}, Colour{220, 150, 220}})),
           Letters(kRoundedButton.left + 33, kRoundedButton.top + 5, 3, 10, false));

// A bevel two lines deep around a face, lit above and left, shaded below and right, its lit band
// stepping little against the plate: `inner` and `outer` are the band's lines, the same where
// the band is drawn in whole doubled pixels.
std::vector<Fill> FaintLitBevel(const Colour &inner, const Colour &outer)
{
    const Colour face{40, 40, 160}, shaded{20, 20, 80};
    const std::vector<Fill> bevel = {{{0, 0, 320, 100}, kPlate}, {kButton, outer},
                                     {{61, 31, 129, 29}, inner}, {{62, 32, 128, 28}, face},
                                     {{62, 58, 128, 2}, shaded}, {{188, 32, 2, 28}, shaded}};
    return Joined(bevel, Letters(kButton.left + 12, kButton.top + 8, 10, 14, false));
}
// The shadow a button casts on the plate, three pixels down and right, half as bright.
const std::vector<Fill> kCastShadow = {{{190, 33, 3, 30}, {75, 75, 75}},
                                       {{63, 60, 130, 3}, {75, 75, 75}}};
// A button framed in yellow on a pale grey as JPEG keeps it, colour at half resolution: a
// band one pixel wide all round as bright as the backdrop, its colour half-way to the
// frame's.
constexpr Colour kPaleGrey{180, 185, 205};
constexpr Colour kYellowFrame{200, 240, 50};
const std::vector<Fill> kSmearedFrame = {{{0, 0, 320, 100}, kPaleGrey},
                                         {detect::Grown(kButton, 1, 320, 100), {180, 202, 117}},
                                         {kButton, kYellowFrame},
                                         {detect::Grown(kButton, -2, 320, 100), {190, 120, 190}}};
// A green frame one pixel wide as bright as the violet backdrop around a dark face: a line
// of its own colour, no mix of theirs.
const std::vector<Fill> kFrameAsBright = {{{0, 0, 320, 100}, {120, 100, 200}},
                                          {kButton, {60, 150, 30}},
                                          {detect::Grown(kButton, -1, 320, 100), {102, 0, 51}}};

// A yellow frame one pixel wide on grey around a pink face, as JPEG keeps it: the line
// outside the frame shares the frame's colour sample at the backdrop's brightness, and the
// line inside it is half-way to the face. The frame steps little in brightness, and the
// outline takes that line in for the stronger step in colour.
const std::vector<Fill> kSharedColourSample = {
    {{0, 0, 320, 100}, {127, 120, 112}},
    {detect::Grown(kButton, 1, 320, 100), {127, 130, 57}},
    {kButton, {167, 170, 97}},
    {detect::Grown(kButton, -1, 320, 100), {206, 182, 171}},
    {detect::Grown(kButton, -2, 320, 100), {246, 195, 246}}};

// A white frame one pixel wide around a dark face on a lighter plate: the frame steps less
// against the plate than against the face, a line lighter than both, no blur between them.
std::vector<Fill> LightFrameOnDarkFace(const std::vector<Fill> &below)
{
    std::vector<Fill> fills = Joined({{{0, 0, 320, 100}, {165, 165, 165}}}, below);
    fills.push_back({kButton, {240, 240, 240}});
    fills.push_back({detect::Grown(kButton, -1, 320, 100), {120, 50, 50}});
    return Joined(fills, Letters(kButton.left + 12, kButton.top + 8, 10, 14, false));
}

const ButtonCase kButtons[] = {
    // A picture drawn small and doubled: the lit band's outer line is the button's edge.
    {"DoubledBevelFaintOnPlate", FaintLitBevel({176, 176, 176}, {176, 176, 176}), kButton},
    // Its straight ends are shorter than most of its height.
    {"LowRoundedButton", kLowRoundedButton, kRoundedButton},
    // A seam running behind the button joins its outline in the mask.
    {"SeamDownBehindButton", Button(Plate(true), kFlatFace, false), kButton},
    // The frame is darker than both the plate and the bright line inside it: its outer edge is
    // the button's, though it steps less than the line does.
    {"MetalFaceUnderFrame", Button(Plate(false), kMetalFace, true), kButton},
    // A bevel's lit and shaded bands step unlike against the frame, on a button all the same.
    {"BevelInsideFrame", Button(Plate(false), kBevelledFace, false), kButton},
    // The frame is as dark as the shadow it casts: the shadow's corners, three pixels in from
    // the button's, tell where the button ends.
    {"ShadowAsDarkAsFrame", Button(Joined(Plate(false), kCastShadow), kFlatFace, false), kButton},
    // Where colour steps and brightness does not, the edge is brightness's: the band outside
    // the frame is the colour's smear.
    {"ColourSmearedOutward", Joined(kSmearedFrame, Letters(72, 38, 10, 14, false)), kButton},
    {"FrameAsBrightAsBackdrop", Joined(kFrameAsBright, Letters(72, 38, 10, 14, false)), kButton},
    // The line outside a frame that shares its colour sample is no part of the frame.
    {"ColourSampleShared", Joined(kSharedColourSample, Letters(72, 38, 10, 14, false)), kButton},
    {"LightFrameOnDarkFace", LightFrameOnDarkFace({}), kButton},
    {"LightFrameCastingShadow", LightFrameOnDarkFace(kCastShadow), kButton},
};

class ButtonRegion : public ::testing::TestWithParam<ButtonCase>
{};

TEST_P(ButtonRegion, IsTheBoxAtItsOuterEdge)
{
    const ButtonCase &c = GetParam();
    const std::vector<detect::CaptionRegion> regions =
        detect::FindCaptionRegions(Paint(320, 100, c.fills), detect::Params{});
    std::string seen;
    bool found = false;
    for (const detect::CaptionRegion &region : regions) {
        seen += (region.boxed ? " box " : " text ") + std::to_string(region.rect.left) + " " +
                std::to_string(region.rect.top) + " " + std::to_string(region.rect.width) + " " +
                std::to_string(region.rect.height) + (region.certain ? "" : " in doubt");
        found = found || (region.boxed && region.certain && region.rect == c.button);
    }
    EXPECT_TRUE(found) << "regions:" << seen;
}

INSTANTIATE_TEST_SUITE_P(Pictures, ButtonRegion, ::testing::ValuesIn(kButtons),
                         menumaker::testing::CaseName());

// A face with a dark band inside its bottom and right edges and, outside its top and left, a
// light ring of two unlike lines, as JPEG leaves around a face: no band drawn in whole doubled
// pixels, so no box is certain around the letters.
TEST(RingAroundFace, LeavesTheEdgeInDoubt)
{
    const std::vector<detect::CaptionRegion> regions = detect::FindCaptionRegions(
        Paint(320, 100, FaintLitBevel({176, 176, 176}, {168, 168, 168})), detect::Params{});
    for (const detect::CaptionRegion &region : regions)
        EXPECT_FALSE(region.certain && region.rect.contains(kButton.left + 20, kButton.top + 15))
            << region.rect.left << " " << region.rect.top << " " << region.rect.width << " "
            << region.rect.height;
}

// Buttons whose outer edge the pixels do not show on every side: no region around them is
// beyond doubt.
struct DoubtfulCase
{
    const char *name;
    std::vector<Fill> fills;
};

// Lit above and left, two pixels deep, and shaded below and right in the backdrop's own grey:
// where the shaded band ends nothing tells.
const std::vector<Fill> kShadeAsBackdrop = {{{0, 0, 320, 100}, {110, 110, 110}},
                                            {kButton, {255, 255, 255}},
                                            {{62, 32, 128, 28}, {110, 110, 110}},
                                            {{62, 32, 126, 26}, {240, 200, 220}}};

const DoubtfulCase kDoubtful[] = {
    {"ShadedBandAsDarkAsBackdrop", Joined(kShadeAsBackdrop, Letters(72, 37, 10, 12, false))},
};

class DoubtfulButton : public ::testing::TestWithParam<DoubtfulCase>
{};

TEST_P(DoubtfulButton, IsNoBoxBeyondDoubt)
{
    for (const detect::CaptionRegion &region :
         detect::FindCaptionRegions(Paint(320, 100, GetParam().fills), detect::Params{}))
        EXPECT_FALSE(region.certain)
            << (region.boxed ? "a box" : "letters") << " beyond doubt at " << region.rect.left
            << " " << region.rect.top << " " << region.rect.width << " " << region.rect.height;
}

INSTANTIATE_TEST_SUITE_P(Pictures, DoubtfulButton, ::testing::ValuesIn(kDoubtful),
                         menumaker::testing::CaseName());

// Letters on a face shaded from top to bottom are read as letters alone: each row's own
// background is white, however dark its shade.
TEST(ReadableLineOnShadedFace, LeavesOnlyTheLettersDark)
{
    const std::vector<Fill> letters = Letters(kButton.left + 12, kButton.top + 8, 10, 14, true);
    const std::vector<Fill> shaded = {{{61, 31, 128, 14}, {220, 220, 220}},
                                      {{61, 45, 128, 14}, {110, 110, 130}}};
    const detect::Rgb8Image image = Paint(320, 100, Button(Plate(false), shaded, true));
    const detect::PixelRect area{kButton.left + 3, kButton.top + 3, kButton.width - 6,
                                 kButton.height - 6};
    int letterPixels = 0;
    for (int y = area.top; y <= area.bottom(); ++y)
        for (int x = area.left; x <= area.right(); ++x)
            letterPixels += std::any_of(letters.begin(), letters.end(),
                                        [&](const Fill &f) { return f.rect.contains(x, y); });
    const detect::GreyImage line = detect::ReadableLine(image, area, 48, detect::InkParams{}, true);
    // Enlarged by whole pixels, with margins alike on every side.
    const int scale = (line.width - line.height) / (area.width - area.height);
    ASSERT_GE(scale, 1);
    const auto dark = std::count(line.pixels.begin(), line.pixels.end(), 0);
    EXPECT_GE(dark, letterPixels * scale * scale / 2);
    EXPECT_LE(dark, letterPixels * scale * scale * 3 / 2);
}

} // namespace
} // namespace menumaker::detect_tests
