// The example screen under examples/, drawn by make_selection_screen.cpp: eleven framed and
// filled boxes, found to the pixel in each of its three files.

#include "detect/caption_finder.h"
#include "example_screen.h"
#include "picture_files.h"
#include "screen_generator.h"

#include <QImage>
#include <gtest/gtest.h>
#include <thread>

namespace menumaker::detect_tests {
namespace {

using screens::kExampleBoxes;

class ExampleScreen : public testing::TestWithParam<const char *>
{
protected:
    detect::CaptionFinder exampleFinder() const
    {
        const QImage image(QStringLiteral(MENUMAKER_EXAMPLES_DIR "/hangarg.") +
                           QString::fromLatin1(GetParam()));
        EXPECT_FALSE(image.isNull());
        return detect::CaptionFinder(screens::ToRgb8(image));
    }
};

TEST_P(ExampleScreen, FindsEveryAxisRowToThePixel)
{
    const detect::CaptionResults search =
        exampleFinder().findCaptions(screens::SideCaptions(Side::Axis));
    ASSERT_FALSE(search.problem);
    ASSERT_EQ(search.rects.size(), std::size(kExampleBoxes));
    for (std::size_t row = 0; row < search.rects.size(); ++row) {
        ASSERT_TRUE(search.rects[row]) << "row " << row;
        const detect::PixelRect &found = *search.rects[row];
        const detect::PixelRect &box = kExampleBoxes[row];
        EXPECT_LE(std::abs(found.left - box.left), 1) << "row " << row;
        EXPECT_LE(std::abs(found.top - box.top), 1) << "row " << row;
        EXPECT_LE(std::abs(found.right() - box.right()), 1) << "row " << row;
        EXPECT_LE(std::abs(found.bottom() - box.bottom()), 1) << "row " << row;
    }
}

// A point inside a box answers that box; the title is plain text; the wall is nothing.
TEST_P(ExampleScreen, RegionUnderAPoint)
{
    const detect::CaptionFinder finder = exampleFinder();
    const std::optional<detect::PixelRect> box = finder.regionAt(62, 122);
    ASSERT_TRUE(box);
    EXPECT_EQ(*box, kExampleBoxes[0]);
    const std::optional<detect::PixelRect> title = finder.regionAt(320, 64);
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->contains(320, 64));
    EXPECT_LT(title->height, 40);
    EXPECT_FALSE(finder.regionAt(320, 200));
}

// Searches from several threads at once, as the windows run them off the user-interface
// thread, give what one search alone gives.
TEST_P(ExampleScreen, SearchesAtOnceAgree)
{
    const detect::CaptionFinder finder = exampleFinder();
    const std::vector<std::string> captions = screens::SideCaptions(Side::Axis);
    const detect::CaptionResults alone = finder.findCaptions(captions);
    std::vector<detect::CaptionResults> together(3);
    std::vector<std::thread> threads;
    for (detect::CaptionResults &search : together)
        threads.emplace_back(
            [&finder, &captions, &search] { search = finder.findCaptions(captions); });
    for (std::thread &thread : threads)
        thread.join();
    for (const detect::CaptionResults &search : together)
        EXPECT_EQ(search.rects, alone.rects);
}

INSTANTIATE_TEST_SUITE_P(Files, ExampleScreen, testing::Values("bmp", "jpg", "gif"),
                         [](const testing::TestParamInfo<const char *> &info) {
                             return std::string(info.param);
                         });

} // namespace
} // namespace menumaker::detect_tests
