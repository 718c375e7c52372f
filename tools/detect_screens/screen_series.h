#pragma once

// Two series of screens for the benchmark and the "make" command alike: the clean one walks
// through every side, caption style, backdrop and format in turn; the hard one through the
// styles of players' own screens, each kept in the file its players would have.

#include "hard_screen.h"
#include "picture_files.h"
#include "screen_generator.h"

namespace menumaker::screens {

template <typename Options> struct SeriesEntryOf
{
    Options options;
    PictureFormat format = PictureFormat::Bmp;
    int jpegQuality = 75;
};

using SeriesScreen = SeriesEntryOf<ScreenOptions>;
using HardSeriesScreen = SeriesEntryOf<HardScreenOptions>;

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

inline HardSeriesScreen HardSeriesEntry(int index, std::uint32_t seed)
{
    HardSeriesScreen entry;
    entry.options.style = static_cast<HardStyle>(index % kHardStyles);
    entry.options.side = static_cast<Side>((index / kHardStyles) % 3);
    entry.options.seed = seed * 104729u + static_cast<std::uint32_t>(index) * 7919u;
    entry.format = StyleFormat(entry.options.style);
    entry.jpegQuality = 40 + (index * 37) % 56;
    return entry;
}

} // namespace menumaker::screens
