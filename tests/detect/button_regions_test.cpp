// Buttons as players' screens draw them, on small pictures painted here: each button is
// found as a box at its outer edge, frame and bevel included, however the backdrop and the
// face around its letters are drawn.

#include "../case_names.h"
#include "detect/caption_regions.h"
#include "detect/readable_line.h"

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
using Colour = std::array<std::uint8_t, 3>;

struct Fill
{
    detect::PixelRect rect;
    Colour colour;
    // Every other pixel in the other colour, as a palette of 256 colours dithers a fill.
    std::optional<Colour> dither = std::nullopt;
};

detect::Rgb8Image Paint(int width, int height, const std::vector<Fill> &fills)
{
    detect::Rgb8Image image;
    image.width = width;
    image.height = height;
    image.rgb.assign(static_cast<std::size_t>(width) * height * 3, 0);
    for (const Fill &fill : fills)
        for (int y = fill.rect.top; y <= fill.rect.bottom(); ++y)
            for (int x = fill.rect.left; x <= fill.rect.right(); ++x) {
                const Colour &colour = fill.dither && (x + y) % 2 ? *fill.dither : fill.colour;
                std::copy(colour.begin(), colour.end(),
                          image.rgb.begin() + (static_cast<std::ptrdiff_t>(y) * width + x) * 3);
            }
    return image;
}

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

std::vector<Fill> Joined(std::vector<Fill> first, const std::vector<Fill> &second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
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
