#pragma once

// A series of screens that walks through every side, caption style, backdrop and format in
// turn, for the benchmark and the "make" command alike.

#include "picture_files.h"
#include "screen_generator.h"

namespace menumaker::screens {

struct SeriesScreen
{
    ScreenOptions options;
    PictureFormat format = PictureFormat::Bmp;
    int jpegQuality = 75;
};

inline SeriesScreen SeriesEntry(int index, std::uint32_t seed)
{
    SeriesScreen entry;
    entry.options.side = static_cast<Side>(index % 3);
    entry.options.style = static_cast<CaptionStyle>((index / 3) % 4);
    entry.options.backdrop = static_cast<Backdrop>((index / 12) % 4);
    entry.options.seed = seed + static_cast<std::uint32_t>(index) * 7919u;
    // The format turns with the side and the style, so that every pairing comes up.
    entry.format = static_cast<PictureFormat>((index / 3 + index) % 3);
    entry.jpegQuality = 75 + index % 21;
    return entry;
}

} // namespace menumaker::screens
