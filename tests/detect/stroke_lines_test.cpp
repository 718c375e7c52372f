// Letters found as thin strokes of one colour: which pixels are strokes, which strokes make a
// line of letters and where it ends, and how its letters are measured and read by their
// colour. Small pictures drawn here, pixel by pixel.

#include "../case_names.h"
#include "detect/readable_line.h"
#include "detect/stroke_lines.h"
#include "detect/stroke_mask.h"

#include <functional>
#include <gtest/gtest.h>

namespace menumaker::detect_tests {
namespace {

using detect::InkColour;
using detect::PixelRect;
using detect::Rgb8Image;
using menumaker::testing::PrintTo;

Rgb8Image Flat(int width, int height, const InkColour &colour)
{
    Rgb8Image image;
    image.width = width;
    image.height = height;
    image.rgb.resize(static_cast<std::size_t>(width) * height * 3);
    for (std::size_t i = 0; i < image.rgb.size(); ++i)
        image.rgb[i] = static_cast<std::uint8_t>(colour[i % 3]);
    return image;
}

void Fill(Rgb8Image &image, const PixelRect &rect, const InkColour &colour)
{
    for (int y = rect.top; y <= rect.bottom(); ++y)
        for (int x = rect.left; x <= rect.right(); ++x)
            for (int c = 0; c < 3; ++c)
                image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3 + c] =
                    static_cast<std::uint8_t>(colour[c]);
}

// Grain the same on every run: each pixel lighter or darker by up to `amount`.
void AddGrain(Rgb8Image &image, int amount)
{
    std::uint32_t state = 12345;
    for (std::uint8_t &value : image.rgb) {
        state = state * 1664525u + 1013904223u;
        const int shift = static_cast<int>(state >> 24) % (2 * amount + 1) - amount;
        value = static_cast<std::uint8_t>(std::clamp(value + shift, 0, 255));
    }
}

constexpr InkColour kGrey{100, 100, 100};
constexpr InkColour kWhite{240, 240, 240};

struct Probe
{
    int x, y;
    bool bright, dark;
};

struct MaskCase
{
    const char *name;
    std::function<Rgb8Image()> draw;
    std::vector<Probe> probes;
};

const MaskCase kMasks[] = {
    {"ThinBrightBar",
     [] {
         Rgb8Image image = Flat(40, 30, kGrey);
         Fill(image, {10, 5, 3, 20}, {160, 160, 160});
         return image;
     },
     {{11, 15, true, false}, {20, 15, false, false}}},
    {"ThinDarkBar",
     [] {
         Rgb8Image image = Flat(40, 30, kGrey);
         Fill(image, {10, 5, 2, 20}, {30, 30, 30});
         return image;
     },
     {{10, 15, false, true}, {20, 15, false, false}}},
    // However sharp, the edge between two patches is no stroke, nor is a patch wider than one.
    {"EdgeBetweenPatches",
     [] {
         Rgb8Image image = Flat(40, 30, {40, 40, 40});
         Fill(image, {20, 0, 20, 30}, {200, 200, 200});
         return image;
     },
     {{19, 15, false, false}, {20, 15, false, false}}},
    {"WidePatch",
     [] {
         Rgb8Image image = Flat(60, 40, kGrey);
         Fill(image, {10, 10, 30, 20}, kWhite);
         return image;
     },
     {{25, 20, false, false}}},
    // A stroke must stand out well above the backdrop's own grain.
    {"FaintBarInGrain",
     [] {
         Rgb8Image image = Flat(40, 30, kGrey);
         Fill(image, {10, 5, 3, 20}, {130, 130, 130});
         AddGrain(image, 14);
         return image;
     },
     {{11, 15, false, false}}},
    {"ClearBarInGrain",
     [] {
         Rgb8Image image = Flat(40, 30, kGrey);
         Fill(image, {10, 5, 3, 20}, {200, 200, 200});
         AddGrain(image, 14);
         return image;
     },
     {{11, 15, true, false}}},
};

class StrokeMask : public ::testing::TestWithParam<MaskCase>
{};

TEST_P(StrokeMask, MarksThinStrokesOnly)
{
    const MaskCase &c = GetParam();
    const Rgb8Image image = c.draw();
    const detect::StrokeMasks masks = detect::FindStrokes(image, 4, 24);
    for (const Probe &probe : c.probes) {
        const std::size_t at = static_cast<std::size_t>(probe.y) * image.width + probe.x;
        EXPECT_EQ(masks.bright[at] != 0, probe.bright) << "at " << probe.x << " " << probe.y;
        EXPECT_EQ(masks.dark[at] != 0, probe.dark) << "at " << probe.x << " " << probe.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, StrokeMask, ::testing::ValuesIn(kMasks),
                         menumaker::testing::CaseName());

// Four letters as white bars 3 pixels wide and 12 high, 5 apart, from (20, 20), on grey; what
// each case adds to them, and the lines found.
struct LineCase
{
    const char *name;
    std::function<void(Rgb8Image &)> add;
    std::vector<PixelRect> lines;
    bool clearEnds;
};

PixelRect Bar(int k)
{
    return {20 + 8 * k, 20, 3, 12};
}

const PixelRect kFourBars{20, 20, 27, 12};

const LineCase kLines[] = {
    {"LettersOfOneColour", [](Rgb8Image &) {}, {kFourBars}, true},
    // A stroke of another colour just past the letters is not one of them, nor a short one
    // (a rivet). A short one of their colour leaves where they end in doubt, as the last
    // letter may be cut in two; one with no pixel of their colour is no piece of a letter.
    {"OtherColourBeside",
     [](Rgb8Image &image) {
         Fill(image, Bar(4), {170, 170, 170});
     },
     {kFourBars},
     true},
    {"ShortStrokeBeside",
     [](Rgb8Image &image) {
         Fill(image, {52, 27, 3, 4}, kWhite);
     },
     {kFourBars},
     false},
    // A stroke of their colour ending on the pixel above them may be a letter cut in two too.
    {"StrokeEndingAbove",
     [](Rgb8Image &image) {
         Fill(image, {24, 8, 2, 12}, kWhite);
     },
     {kFourBars},
     false},
    // Further than half the letters' height past their end it leaves no doubt.
    {"ShortStrokeWellPast",
     [](Rgb8Image &image) {
         Fill(image, {55, 27, 3, 4}, kWhite);
     },
     {kFourBars},
     true},
    // A dot over a letter belongs to its line; a speck reaching further below, a quarter of
    // the letters' height, does not.
    {"DotAbove",
     [](Rgb8Image &image) {
         Fill(image, {28, 17, 2, 2}, kWhite);
     },
     {{20, 17, 27, 15}},
     true},
    {"SpeckFarBelow",
     [](Rgb8Image &image) {
         Fill(image, {28, 34, 2, 2}, kWhite);
     },
     {kFourBars},
     true},
    // A letter far taller than the others is joined to something beside it.
    {"TallStroke",
     [](Rgb8Image &image) {
         Fill(image, {52, 10, 3, 22}, kWhite);
     },
     {{20, 10, 35, 22}},
     false},
    // A long stroke that is no letter runs through the line by its last letter, which may have
    // joined it; through the middle it leaves the line's ends as they are.
    {"LongStrokeThrough",
     [](Rgb8Image &image) {
         Fill(image, {42, 2, 1, 40}, kWhite);
     },
     {kFourBars},
     false},
    {"LongStrokeThroughTheMiddle",
     [](Rgb8Image &image) {
         Fill(image, {33, 2, 1, 40}, kWhite);
     },
     {kFourBars},
     true},
    // Smoothing blends each letter's rim with the backdrop: the letters' colour is that of
    // their cores.
    {"BlendedRims",
     [](Rgb8Image &image) {
         for (int k = 0; k < 4; ++k)
             Fill(image, {23 + 8 * k, 20, 1, 12}, {170, 170, 170});
     },
     {{20, 20, 28, 12}},
     true},
    // One letter, however wide, or two side by side no wider than they are high, is no
    // caption's line.
    {"OneWideLetter",
     [](Rgb8Image &image) {
         Fill(image, kFourBars, kGrey);
         Fill(image, {20, 20, 20, 12}, kWhite);
         Fill(image, {22, 22, 16, 8}, kGrey);
     },
     {},
     true},
    {"TwoNarrowLetters",
     [](Rgb8Image &image) {
         Fill(image, {36, 20, 11, 12}, kGrey);
     },
     {},
     true},
};

class StrokeLines : public ::testing::TestWithParam<LineCase>
{};

TEST_P(StrokeLines, JoinLettersOfOneColourAndHeight)
{
    const LineCase &c = GetParam();
    Rgb8Image image = Flat(200, 100, kGrey);
    for (int k = 0; k < 4; ++k)
        Fill(image, Bar(k), kWhite);
    c.add(image);
    // The grey between the letters makes a line of dark strokes of its own.
    std::vector<detect::StrokeLine> lines;
    for (const detect::StrokeLine &line : detect::FindStrokeLines(image, {}))
        if (line.ink != kGrey)
            lines.push_back(line);
    ASSERT_EQ(lines.size(), c.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].letters, c.lines[i]);
        EXPECT_EQ(lines[i].ink, kWhite);
        EXPECT_EQ(lines[i].clearEnds, c.clearEnds);
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, StrokeLines, ::testing::ValuesIn(kLines),
                         menumaker::testing::CaseName());

// White letters, the first joined on its left to a light blue patch of the backdrop, on a
// backdrop of dark and light patches.
Rgb8Image LettersOnPatches()
{
    Rgb8Image image = Flat(60, 30, {60, 70, 40});
    Fill(image, {0, 0, 60, 8}, {150, 140, 100});
    Fill(image, {8, 10, 4, 12}, {110, 160, 220});
    for (int k = 0; k < 4; ++k)
        Fill(image, {12 + 8 * k, 10, 3, 12}, kWhite);
    return image;
}

TEST(LettersByTheirColour, AreMeasuredWithoutWhatTouchesThem)
{
    const Rgb8Image image = LettersOnPatches();
    EXPECT_EQ(detect::NearInkBox(image, {5, 7, 45, 18}, {8, 10, 31, 12}, kWhite),
              (PixelRect{12, 10, 27, 12}));
}

TEST(LettersByTheirColour, AreReadWithoutTheBackdropsPatches)
{
    const Rgb8Image image = LettersOnPatches();
    const PixelRect area{5, 5, 45, 20};
    // The line as read, one letter's height of 48: enlarged 2 times, within a white margin.
    const detect::InkParams params;
    const auto inkAt = [&](const detect::GreyImage &line, int x, int y) {
        const int scale = 2;
        const int lx = (x - area.left) * scale + params.margin + 1;
        const int ly = (y - area.top) * scale + params.margin + 1;
        return line.pixels[static_cast<std::size_t>(ly) * line.width + lx] == 0;
    };
    const detect::GreyImage byColour = detect::ReadableLine(image, area, 48, params, false, kWhite);
    const detect::GreyImage byBackdrop = detect::ReadableLine(image, area, 48, params);
    // A letter is ink either way; the light patch above and the blue one beside the first
    // letter only when ink is whatever differs from the backdrop.
    EXPECT_TRUE(inkAt(byColour, 13, 15));
    EXPECT_TRUE(inkAt(byBackdrop, 13, 15));
    EXPECT_FALSE(inkAt(byColour, 20, 6));
    EXPECT_FALSE(inkAt(byColour, 9, 15));
    EXPECT_TRUE(inkAt(byBackdrop, 20, 6) || inkAt(byBackdrop, 9, 15));
}

} // namespace
} // namespace menumaker::detect_tests
