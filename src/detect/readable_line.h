#pragma once

#include "detect/finder_params.h"
#include "detect/image_types.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace menumaker::detect {

// One line of text made easy to read: dark letters on white, 8 bits per pixel, enlarged
// when small, with a white margin.
struct GreyImage
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    bool operator==(const GreyImage &) const = default;
};

// How far the pixel furthest from the colour most of the area's rim has lies from it.
int InkContrast(const Rgb8Image &image, const PixelRect &area, const InkParams &params);

// The box of the ink in `area`: the pixels far from the colour most of the area's rim has;
// whether the ink runs along all four sides of it, as a frame's does; and whether a solid
// mark smaller than the letters stands apart at one end, as a bullet does.
struct InkBounds
{
    PixelRect box;
    bool framed = false;
    bool markApart = false;
};
std::optional<InkBounds> InkBox(const Rgb8Image &image, const PixelRect &area,
                                const InkParams &params);

// The colours of the ink in `area` where part of it is lighter and part darker than the
// background, each part holding a fair share: letters with a shadow, an outline or a glow of
// another shade. The mean colour of each part, the one further from the background first;
// nothing where the ink is of one kind.
std::vector<InkColour> InkColourClasses(const Rgb8Image &image, const PixelRect &area,
                                        const InkParams &params);

// The box of the pixels within `letters` close to the letters' colour `ink`, as
// ReadableLine reads `area` with that colour.
std::optional<PixelRect> NearInkBox(const Rgb8Image &image, const PixelRect &area,
                                    const PixelRect &letters, const InkColour &ink);

// The text in `area` of the picture: its background is the colour most of the area's rim
// has; every pixel far from that colour is ink, whatever the two colours are. On a button's
// face (`onFace`), which may shade from top to bottom, each row's background is its own.
// Small lines are enlarged towards `letterHeight` pixels. Where the letters' colour is known,
// the ink is the pixels close to it instead.
GreyImage ReadableLine(const Rgb8Image &image, const PixelRect &area, int letterHeight,
                       const InkParams &params, bool onFace = false,
                       const std::optional<InkColour> &letters = std::nullopt);

// The pixels of the picture that `inLine`, a box in `line` made by ReadableLine of `area`,
// shows.
PixelRect PictureBoxOf(const PixelRect &inLine, const GreyImage &line, const PixelRect &area,
                       const InkParams &params);

} // namespace menumaker::detect
