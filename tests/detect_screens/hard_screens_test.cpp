// The hard series: every style draws a whole screen whose rows lie apart on it, of the kinds
// the style has, and its truth follows the rectangle rule.

#include "hard_screen.h"
#include "model/side_profile.h"
#include "screen_series.h"

#include <gtest/gtest.h>

namespace menumaker::screens {
namespace {

// What a row's truth must say in its boxed flag; Either leaves the flag unchecked.
enum class Kinds
{
    Plain,
    Boxed,
    Either, // a style whose screens have the row on a button or plain
};

struct StyleCase
{
    const char *name;
    HardStyle style;
    // The first applies to the rows below the side's aircraftRows, the second to all rows after
    // them.
    Kinds aircraft, others;
};

void PrintTo(const StyleCase &c, std::ostream *out)
{
    *out << c.name;
}

// For SmallListBar, for example, the aircraft rows must be plain text and the remaining rows
// boxed. A name here becomes part of a test's name, so it must be unique and hold only letters,
// digits and underscores.
const StyleCase kStyles[] = {
    {"BitmapOnSky", HardStyle::BitmapOnSky, Kinds::Plain, Kinds::Plain},
    {"SmallListBar", HardStyle::SmallListBar, Kinds::Plain, Kinds::Boxed},
    {"CapitalsBevelled", HardStyle::CapitalsBevelled, Kinds::Boxed, Kinds::Boxed},
    {"SkyShadowed", HardStyle::SkyShadowed, Kinds::Plain, Kinds::Either},
    {"ThinFramesTextured", HardStyle::ThinFramesTextured, Kinds::Boxed, Kinds::Boxed},
    {"DitheredMetallic", HardStyle::DitheredMetallic, Kinds::Boxed, Kinds::Boxed},
    {"SmallOnButtons", HardStyle::SmallOnButtons, Kinds::Boxed, Kinds::Boxed},
    {"Doubled", HardStyle::Doubled, Kinds::Boxed, Kinds::Boxed},
    {"CamouflageOutlined", HardStyle::CamouflageOutlined, Kinds::Plain, Kinds::Either},
    {"LowContrast", HardStyle::LowContrast, Kinds::Plain, Kinds::Plain},
    {"MetalShadowButtons", HardStyle::MetalShadowButtons, Kinds::Boxed, Kinds::Boxed},
    {"GradientRounded", HardStyle::GradientRounded, Kinds::Boxed, Kinds::Either},
};

class HardStyleScreens : public testing::TestWithParam<StyleCase>
{};

// Three sides with four seeds each make twelve screens for a style. The problem text is asserted
// first, because the later checks read an image and truths that mean something only when the
// drawing succeeded.
TEST_P(HardStyleScreens, DrawEveryRowApartOnTheScreenOfTheStylesKinds)
{
    const StyleCase &c = GetParam();
    for (const Side side : {Side::Usa, Side::Britain, Side::Axis})
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            const Screen screen = DrawHardScreen({side, c.style, seed});
            ASSERT_TRUE(screen.problem.isEmpty()) << screen.problem.toStdString();
            ASSERT_EQ(screen.image.size(), QSize(640, 480));
            // Truths and captions run in parallel, one of each for a row, so a row number serves
            // for both.
            ASSERT_EQ(screen.truth.size(), screen.captions.size());
            const int aircraft = ProfileOf(side).aircraftRows;
            for (std::size_t row = 0; row < screen.truth.size(); ++row) {
                // A row's truth is optional, and the lines below read it, so a row without one
                // ends the test here.
                ASSERT_TRUE(screen.truth[row]) << "seed " << seed << " row " << row;
                const CaptionTruth &truth = *screen.truth[row];
                EXPECT_TRUE(screen.image.rect().contains(truth.rect)) << "row " << row;
                const Kinds kinds = static_cast<int>(row) < aircraft ? c.aircraft : c.others;
                if (kinds != Kinds::Either) {
                    EXPECT_EQ(truth.boxed, kinds == Kinds::Boxed)
                        << "seed " << seed << " row " << row;
                }
                // Starting at row + 1 compares each pair once. The outer rectangles are used, not
                // the tight ones, so the margin allowed around one row may not reach into
                // another's.
                for (std::size_t other = row + 1; other < screen.truth.size(); ++other)
                    EXPECT_FALSE(truth.outer.intersects(screen.truth[other]->outer))
                        << "seed " << seed << ": rows " << row << " and " << other << " overlap";
            }
        }
}

// Drawing twice with seed 7 must give equal images, so nothing but the options may steer the
// drawing. Seed 8 must give another image, which a generator that ignored its seed would fail.
TEST_P(HardStyleScreens, AreTheSameFromTheSameSeed)
{
    const HardScreenOptions options{Side::Britain, GetParam().style, 7};
    EXPECT_EQ(DrawHardScreen(options).image, DrawHardScreen(options).image);
    EXPECT_NE(DrawHardScreen(options).image,
              DrawHardScreen({Side::Britain, GetParam().style, 8}).image);
}

INSTANTIATE_TEST_SUITE_P(Styles, HardStyleScreens, testing::ValuesIn(kStyles),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(HardScreens, DoubledScreensAreMadeOfWholePixelPairs)
{
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        const Screen screen = DrawHardScreen({Side::Axis, HardStyle::Doubled, seed});
        ASSERT_TRUE(screen.problem.isEmpty()) << screen.problem.toStdString();
        // Steps of two visit the top left pixel of each 2 by 2 block; the block at 0, 0 also takes
        // in 1, 0 and 0, 1 and 1, 1, and all four must have one colour.
        for (int y = 0; y < 480; y += 2)
            for (int x = 0; x < 640; x += 2) {
                const QRgb pixel = screen.image.pixel(x, y);
                ASSERT_TRUE(screen.image.pixel(x + 1, y) == pixel &&
                            screen.image.pixel(x, y + 1) == pixel &&
                            screen.image.pixel(x + 1, y + 1) == pixel)
                    << "at " << x << ", " << y;
            }
        for (const auto &truth : screen.truth) {
            // Even positions with even sizes put both edges of a rectangle between blocks: left
            // 100 and width 120 cover columns 100 to 219, which is 60 whole pairs.
            EXPECT_EQ(truth->rect.left() % 2, 0);
            EXPECT_EQ(truth->rect.top() % 2, 0);
            EXPECT_EQ(truth->rect.width() % 2, 0);
            EXPECT_EQ(truth->rect.height() % 2, 0);
        }
    }
}

// QRect's right and bottom are the last column and row inside it, hence the <= in the loops. The
// area must lie on the image and must not be empty, as its pixel count is the divisor.
double MeanLuma(const QImage &image, const QRect &area)
{
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            sum += qGray(image.pixel(x, y));
    return sum / (area.width() * area.height());
}

// A button's shadow falls on the backdrop just outside its truth, and is no part of it.
TEST(HardScreens, AButtonsDropShadowLiesOutsideItsTruth)
{
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        const Screen screen = DrawHardScreen({Side::Usa, HardStyle::MetalShadowButtons, seed});
        ASSERT_TRUE(screen.problem.isEmpty()) << screen.problem.toStdString();
        for (std::size_t row = 0; row < screen.truth.size(); ++row) {
            const QRect box = screen.truth[row]->rect;
            // Leaves out the button's top six rows and ends at its last one. For a box at 100, 50
            // of 120 by 30 these are rows 56 to 79; justRight then covers columns 220 and 221, the
            // first two outside the box, and beyond covers columns 227 to 229.
            const QRect rows(0, box.top() + 6, 1, box.height() - 6);
            const QRect justRight = rows.translated(box.right() + 1, 0).adjusted(0, 0, 1, 0);
            const QRect beyond = rows.translated(box.right() + 8, 0).adjusted(0, 0, 2, 0);
            // The limit is relative to the backdrop beside the button: where that has a mean of
            // 200, the strip next to the box must stay below 160. If the truth took the shadow in,
            // the strip would lie past it and be too bright.
            EXPECT_LT(MeanLuma(screen.image, justRight), 0.8 * MeanLuma(screen.image, beyond))
                << "seed " << seed << " row " << row;
        }
    }
}

} // namespace
} // namespace menumaker::screens
