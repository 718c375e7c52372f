// The region under a point, as the locator asks for it: a box's outer edge, plain text's own
// pixels, nothing on the backdrop.

#include "screen_helpers.h"

namespace menumaker::detect_tests {
namespace {

struct PointCase
{
    const char *name;
    screens::CaptionStyle style;
    screens::PictureFormat format;
};

// Tests are named by their case, the same on every run.
void PrintTo(const PointCase &c, std::ostream *out)
{
    *out << c.name;
}

const PointCase kPoints[] = {
    {"FramedBmp", screens::CaptionStyle::Framed, screens::PictureFormat::Bmp},
    {"FilledJpeg", screens::CaptionStyle::Filled, screens::PictureFormat::Jpeg},
    {"PlainGif", screens::CaptionStyle::Plain, screens::PictureFormat::Gif},
};

class RegionAt : public testing::TestWithParam<PointCase>
{};

TEST_P(RegionAt, AnswersTheCaptionUnderAPointAndNothingBesideThem)
{
    const PointCase &c = GetParam();
    const screens::Screen screen = screens::DrawScreen(
        {Side::Britain, c.style, screens::Backdrop::Gradient, screens::Oddity::None, 51});
    const detect::CaptionFinder finder(
        screens::ToRgb8(screens::ThroughFile(screen.image, c.format, 85)));
    for (std::size_t row = 0; row < screen.captions.size(); ++row) {
        const screens::CaptionTruth &truth = *screen.truth[row];
        const QPoint inside =
            truth.boxed ? truth.rect.topLeft() + QPoint(1, 1) : truth.rect.center();
        const std::optional<detect::PixelRect> region = finder.regionAt(inside.x(), inside.y());
        ASSERT_TRUE(region) << "row " << row << " at " << inside.x() << ", " << inside.y();
        EXPECT_TRUE(screens::FoundRight(*region, truth))
            << "row " << row << ": " << RectText(region) << ", drawn at " << RectText(truth);
    }
    // Left and right of the bottom row, under the floor line.
    EXPECT_FALSE(finder.regionAt(5, 385));
    EXPECT_FALSE(finder.regionAt(634, 385));
}

INSTANTIATE_TEST_SUITE_P(Screens, RegionAt, testing::ValuesIn(kPoints),
                         [](const testing::TestParamInfo<PointCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace menumaker::detect_tests
