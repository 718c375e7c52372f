// A line made easy to read, enlarged and given a margin: a box found in it is the box of the
// picture's pixels it shows, within the pixel smooth enlarging adds.

#include "detect/readable_line.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace menumaker::detect_tests {
namespace {

using detect::PixelRect;

struct BoxCase
{
    const char *name;
    PixelRect area;   // read from a light picture
    PixelRect square; // dark, inside the area
};

void PrintTo(const BoxCase &c, std::ostream *out)
{
    *out << c.name;
}

const BoxCase kBoxes[] = {
    {"EnlargedFourTimes", {30, 20, 60, 12}, {40, 23, 5, 6}},
    {"EnlargedTwice", {30, 20, 80, 20}, {31, 21, 9, 17}},
    {"AsLarge", {10, 10, 150, 60}, {100, 30, 30, 29}},
    {"AtTheAreasCorners", {30, 20, 60, 12}, {30, 20, 60, 12}},
};

class PictureBoxTest : public ::testing::TestWithParam<BoxCase>
{};

TEST_P(PictureBoxTest, IsThePicturesPixelsTheLineShows)
{
    const BoxCase &c = GetParam();
    detect::Rgb8Image image;
    image.width = 200;
    image.height = 100;
    image.rgb.assign(static_cast<std::size_t>(image.width) * image.height * 3, 230);
    for (int y = c.square.top; y <= c.square.bottom(); ++y)
        for (int x = c.square.left; x <= c.square.right(); ++x)
            for (int channel = 0; channel < 3; ++channel)
                image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3 + channel] = 20;
    // The area read reaches two pixels past the case's, so that its rim is background.
    const detect::InkParams params;
    const PixelRect area{c.area.left - 2, c.area.top - 2, c.area.width + 4, c.area.height + 4};
    const detect::GreyImage line = detect::ReadableLine(image, area, 48, params);
    int left = line.width, top = line.height, right = -1, bottom = -1;
    for (int y = 0; y < line.height; ++y)
        for (int x = 0; x < line.width; ++x)
            if (line.pixels[static_cast<std::size_t>(y) * line.width + x] == 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, left);
    const PixelRect inLine{left, top, right - left + 1, bottom - top + 1};
    const PixelRect shown = detect::PictureBoxOf(inLine, line, area, params);
    // Smooth enlarging lets the letters' ink reach up to a pixel further.
    EXPECT_TRUE(shown.contains(c.square));
    EXPECT_TRUE(detect::Grown(c.square, 1, image.width, image.height).contains(shown))
        << shown.left << " " << shown.top << " " << shown.width << " " << shown.height;
}

INSTANTIATE_TEST_SUITE_P(Lines, PictureBoxTest, ::testing::ValuesIn(kBoxes),
                         [](const ::testing::TestParamInfo<BoxCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace menumaker::detect_tests
