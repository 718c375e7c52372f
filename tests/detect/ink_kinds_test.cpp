// The kinds of ink in a line: letters drawn with a shadow, an outline or a glow of another
// shade than theirs have two, one lighter and one darker than the backdrop; plain letters one.

#include "detect/readable_line.h"

#include <gtest/gtest.h>

namespace menumaker::detect_tests {
namespace {

using detect::InkColour;
using detect::PixelRect;
using detect::Rgb8Image;

constexpr InkColour kBackdrop = {90, 90, 200};
constexpr InkColour kDark = {20, 20, 60};
constexpr InkColour kLight = {210, 210, 240};
constexpr InkColour kFaint = {30, 30, 110};
constexpr InkColour kBright = {250, 250, 255};

struct KindsCase
{
    const char *name;
    InkColour letters;
    std::optional<InkColour> shadow; // cast one pixel right and down
    int shadowRows;                  // of each letter's height, from its foot
    std::vector<InkColour> expected;
};

void PrintTo(const KindsCase &c, std::ostream *out)
{
    *out << c.name;
}

// Five strokes 2 px wide and 12 high, as letters are, in a line on the backdrop.
Rgb8Image Line(const KindsCase &c)
{
    const auto colourAt = [&c](int x, int y) {
        for (int stroke = 0; stroke < 5; ++stroke) {
            const PixelRect letter{8 + stroke * 9, 6, 2, 12};
            if (letter.contains(x, y))
                return c.letters;
            const PixelRect shadow{letter.left + 1, letter.bottom() - c.shadowRows + 2, 2,
                                   c.shadowRows};
            if (c.shadow && shadow.contains(x, y))
                return *c.shadow;
        }
        return kBackdrop;
    };
    Rgb8Image image;
    image.width = 60;
    image.height = 24;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            for (int channel : colourAt(x, y))
                image.rgb.push_back(static_cast<std::uint8_t>(channel));
    return image;
}

const KindsCase kKinds[] = {
    {"PlainDarkLetters", kDark, std::nullopt, 0, {}},
    {"PlainLightLetters", kLight, std::nullopt, 0, {}},
    {"DarkLettersLightShadow", kDark, kLight, 12, {kDark, kLight}},
    {"LightLettersDarkShadow", kLight, kDark, 12, {kDark, kLight}},
    // The kind further from the backdrop comes first, letters or not: it is read first.
    {"FaintLettersStrongShadow", kFaint, kBright, 12, {kBright, kFaint}},
    // A speck of the other shade is no second kind.
    {"ShadowOnlyAtTheFoot", kDark, kLight, 1, {}},
    {"ShadowOfTheSameShade", kDark, InkColour{40, 40, 90}, 12, {}},
    // Nothing stands out from the backdrop: no ink of either kind.
    {"NoInkAtAll", kBackdrop, std::nullopt, 0, {}},
};

class InkKinds : public testing::TestWithParam<KindsCase>
{};

TEST_P(InkKinds, LighterAndDarkerInkApart)
{
    const KindsCase &c = GetParam();
    const Rgb8Image image = Line(c);
    const std::vector<InkColour> kinds =
        detect::InkColourClasses(image, {0, 0, image.width, image.height}, detect::InkParams{});
    ASSERT_EQ(kinds.size(), c.expected.size());
    for (std::size_t k = 0; k < kinds.size(); ++k)
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(kinds[k][channel], c.expected[k][channel], 2) << "kind " << k;
}

INSTANTIATE_TEST_SUITE_P(Cases, InkKinds, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<KindsCase> &info) {
                             return std::string(info.param.name);
                         });

// A line read in one kind of its ink keeps the letters and leaves their shadow out.
TEST(InkKindsRead, OneKindLeavesTheOtherOut)
{
    const KindsCase shadowed{"", kDark, kLight, 12, {}};
    const Rgb8Image image = Line(shadowed);
    const PixelRect area{0, 0, image.width, image.height};
    const detect::InkParams params;
    const detect::GreyImage both = detect::ReadableLine(image, area, 24, params);
    const detect::GreyImage letters = detect::ReadableLine(image, area, 24, params, false, kDark);
    const auto inkAt = [](const detect::GreyImage &line, int x, int y) {
        const int margin = detect::InkParams{}.margin;
        return line.pixels[static_cast<std::size_t>(y + margin) * line.width + x + margin] == 0;
    };
    // The shadow's column beside the first stroke, at its middle (the picture is not enlarged).
    EXPECT_TRUE(inkAt(both, 10, 12));
    EXPECT_FALSE(inkAt(letters, 10, 12));
    EXPECT_TRUE(inkAt(letters, 8, 12));
}

} // namespace
} // namespace menumaker::detect_tests
