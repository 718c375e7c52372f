// The finder looks only at the screen's own area and stops when asked: a picture larger than
// the screen is looked at in its top-left 640 x 480 alone, and a stopped finder or search
// finds nothing and says so.

#include "screen_helpers.h"

#include <QPainter>
#include <stop_token>

namespace menumaker::detect_tests {
namespace {

screens::Screen FramedScreen()
{
    return screens::DrawScreen({Side::Britain, screens::CaptionStyle::Framed,
                                screens::Backdrop::Solid, screens::Oddity::None, 51});
}

// The screen with a copy of itself to its right and below: every caption twice over, once
// outside the screen's area.
detect::Rgb8Image TwiceOver(const QImage &screen)
{
    QImage larger(screen.width() * 2, screen.height() + 40, QImage::Format_RGB32);
    QPainter painter(&larger);
    painter.drawImage(0, 0, screen);
    painter.drawImage(screen.width(), 40, screen);
    painter.end();
    return screens::ToRgb8(larger);
}

TEST(ScreenArea, APictureLargerThanTheScreenIsLookedAtInTheScreensAreaOnly)
{
    const screens::Screen screen = FramedScreen();
    const detect::CaptionFinder onScreen(screens::ToRgb8(screen.image));
    EXPECT_FALSE(onScreen.croppedToScreen());
    const detect::CaptionFinder larger(TwiceOver(screen.image));
    EXPECT_TRUE(larger.croppedToScreen());

    const QRect &first = screen.truth[0]->rect;
    const QPoint copy = first.topLeft() + QPoint(screen.image.width() + 1, 41);
    EXPECT_TRUE(onScreen.regionAt(first.left() + 1, first.top() + 1));
    EXPECT_FALSE(larger.regionAt(copy.x(), copy.y()));

    // Read outside the screen too, every caption would be read twice and left in doubt.
    const detect::CaptionResults alone = onScreen.findCaptions(screen.captions);
    const detect::CaptionResults found = larger.findCaptions(screen.captions);
    ASSERT_FALSE(found.problem) << *found.problem;
    EXPECT_EQ(found.rects, alone.rects);
    EXPECT_EQ(found.reasons, alone.reasons);
    EXPECT_TRUE(found.rects[0]);
}

TEST(ScreenArea, AFinderToldToStopLeavesNothingToFind)
{
    const screens::Screen screen = FramedScreen();
    std::stop_source stop;
    stop.request_stop();
    const detect::CaptionFinder finder(screens::ToRgb8(screen.image), stop.get_token());
    const QRect &first = screen.truth[0]->rect;
    EXPECT_FALSE(finder.regionAt(first.left() + 1, first.top() + 1));
}

TEST(ScreenArea, ASearchToldToStopFindsNothingAndSaysItStopped)
{
    const screens::Screen screen = FramedScreen();
    const detect::CaptionFinder finder(screens::ToRgb8(screen.image));
    std::stop_source stop;
    stop.request_stop();
    const detect::CaptionResults search = finder.findCaptions(screen.captions, stop.get_token());
    EXPECT_TRUE(search.stopped);
    EXPECT_EQ(search.rects, std::vector<std::optional<detect::PixelRect>>(screen.captions.size()));
    EXPECT_EQ(search.reasons,
              std::vector<detect::NotFound>(screen.captions.size(), detect::NotFound::Stopped));
    const detect::CaptionResults unstopped = finder.findCaptions(screen.captions);
    EXPECT_FALSE(unstopped.stopped);
    EXPECT_TRUE(unstopped.rects[0]);
}

} // namespace
} // namespace menumaker::detect_tests
