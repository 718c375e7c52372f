#pragma once

// What the finder's tests share: a drawn screen through a file of one format, and the finder's
// rectangles against the screen's truth.

#include "detect/caption_finder.h"
#include "found_check.h"
#include "picture_files.h"
#include "screen_generator.h"

#include <gtest/gtest.h>
#include <string>

namespace menumaker::detect_tests {

inline std::string RectText(const std::optional<detect::PixelRect> &rect)
{
    if (!rect)
        return "none";
    return std::to_string(rect->left) + " " + std::to_string(rect->top) + " " +
           std::to_string(rect->width) + " " + std::to_string(rect->height);
}

inline std::string RectText(const QRect &rect)
{
    return RectText(detect::PixelRect{rect.left(), rect.top(), rect.width(), rect.height()});
}

inline std::string RectText(const screens::CaptionTruth &truth)
{
    if (truth.boxed)
        return RectText(truth.rect);
    return "letters " + RectText(truth.rect) + " within " + RectText(truth.outer);
}

// The finder over `screen` after a trip through a file of `format`.
inline detect::CaptionResults FindOn(const screens::Screen &screen, screens::PictureFormat format,
                                     const std::vector<std::string> &captions)
{
    const QImage decoded = screens::ThroughFile(screen.image, format, 80);
    EXPECT_FALSE(decoded.isNull());
    const detect::CaptionFinder finder(screens::ToRgb8(decoded));
    detect::CaptionResults search = finder.findCaptions(captions);
    EXPECT_FALSE(search.problem) << *search.problem;
    return search;
}

// Every row found is where the screen drew it.
inline void ExpectNoneWrong(const screens::Screen &screen, const detect::CaptionResults &search)
{
    for (std::size_t row = 0; row < screen.captions.size(); ++row) {
        if (!search.rects[row])
            continue;
        ASSERT_TRUE(screen.truth[row]) << "row " << row << " is not on the screen but was found at "
                                       << RectText(search.rects[row]);
        EXPECT_TRUE(screens::FoundRight(*search.rects[row], *screen.truth[row]))
            << "row " << row << " \"" << screen.captions[row] << "\": found "
            << RectText(search.rects[row]) << ", drawn at " << RectText(*screen.truth[row]);
    }
}

} // namespace menumaker::detect_tests
