// Any pixels as a picture of a screen: the finder looks at its boxes and lines of text without
// failing, says whether it cut the picture to the screen, and answers every point with a
// region inside the screen's area around that point, or nothing.
#include "detect/caption_finder.h"
#include "fuzz_require.h"

#include <array>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>

using namespace menumaker::detect;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    Rgb8Image image;
    // Now and then a little larger than the screen, to be cut to it.
    image.width = input.ConsumeIntegralInRange(1, CaptionFinder::kScreenWidth + 24);
    image.height = input.ConsumeIntegralInRange(1, CaptionFinder::kScreenHeight + 24);
    // A few colours drawn in runs make the edges, boxes and letters the finder looks for.
    std::array<std::array<std::uint8_t, 3>, 8> palette{};
    for (auto &colour : palette)
        for (std::uint8_t &channel : colour)
            channel = input.ConsumeIntegral<std::uint8_t>();
    const std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
    image.rgb.reserve(pixels * 3);
    while (image.rgb.size() < pixels * 3) {
        const std::uint8_t run = input.remaining_bytes() > 0 ? input.ConsumeIntegral<std::uint8_t>()
                                                             : static_cast<std::uint8_t>(255);
        const auto &colour = palette[run & 7];
        for (int i = 0; i <= run >> 3 && image.rgb.size() < pixels * 3; ++i)
            image.rgb.insert(image.rgb.end(), colour.begin(), colour.end());
    }

    const CaptionFinder finder(image);
    FUZZ_REQUIRE(finder.croppedToScreen() == (image.width > CaptionFinder::kScreenWidth ||
                                              image.height > CaptionFinder::kScreenHeight));
    const PixelRect screen{0, 0, std::min(image.width, CaptionFinder::kScreenWidth),
                           std::min(image.height, CaptionFinder::kScreenHeight)};
    for (int y = 0; y < image.height; y += 7)
        for (int x = 0; x < image.width; x += 7) {
            const std::optional<PixelRect> region = finder.regionAt(x, y);
            if (!region)
                continue;
            FUZZ_REQUIRE(region->width > 0 && region->height > 0);
            FUZZ_REQUIRE(screen.contains(*region));
            // Plain text answers a point a little beside its letters too.
            FUZZ_REQUIRE(Grown(*region, 2, screen.width, screen.height).contains(x, y));
        }
    return 0;
}
