/*
 * Cuts a picture down to the screen's area and finds its caption regions once, on construction;
 * point lookups then only search that stored list. The cut keeps the top-left corner, so
 * coordinates need no shifting.
 */
#include "detect/caption_finder.h"

#include <algorithm>

namespace menumaker::detect {
namespace {

bool LargerThanScreen(const Rgb8Image &image)
{
    return image.width > CaptionFinder::kScreenWidth || image.height > CaptionFinder::kScreenHeight;
}

// The top-left part of `image` the screen shows.
Rgb8Image OnScreen(Rgb8Image image)
{
    if (!LargerThanScreen(image))
        return image;
    Rgb8Image part;
    part.width = std::min(image.width, CaptionFinder::kScreenWidth);
    part.height = std::min(image.height, CaptionFinder::kScreenHeight);
    part.rgb.resize(static_cast<std::size_t>(part.width) * part.height * 3);
    // Rows differ in length: from an 800-wide picture, row 1 starts at byte 2400 but lands at
    // 1920.
    for (int y = 0; y < part.height; ++y) {
        const auto from = image.rgb.begin() + static_cast<std::ptrdiff_t>(y) * image.width * 3;
        std::copy(from, from + static_cast<std::ptrdiff_t>(part.width) * 3,
                  part.rgb.begin() + static_cast<std::ptrdiff_t>(y) * part.width * 3);
    }
    return part;
}

} // namespace

// Members initialise in declaration order: `cropped_` must test `image` before it is moved from,
// and `regions_` needs `params_` and `image_` ready.
CaptionFinder::CaptionFinder(Rgb8Image image, std::stop_token stop, const Params &params)
    : params_(params), cropped_(LargerThanScreen(image)), image_(OnScreen(std::move(image))),
      regions_(FindCaptionRegions(image_, params_, stop))
{}

std::optional<PixelRect> CaptionFinder::regionAt(int x, int y) const
{
    // Boxes go first, and one in doubt ends the search with nothing.
    for (const CaptionRegion &region : regions_)
        if (region.boxed && region.rect.contains(x, y))
            return region.certain ? std::optional(region.rect) : std::nullopt;
    for (const CaptionRegion &region : regions_)
        if (!region.boxed && region.certain &&
            Grown(region.rect, params_.regions.pointSlack, image_.width, image_.height)
                .contains(x, y))
            return region.rect;
    return std::nullopt;
}

} // namespace menumaker::detect
