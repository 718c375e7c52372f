#pragma once

// Test screens for the caption finder: varied 640 x 480 selection screens drawn from a seed,
// with where each caption truly is.

#include "found_check.h"
#include "model/side.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace menumaker::screens {

enum class CaptionStyle
{
    Framed,       // a frame around the screen's own background
    Filled,       // a filled rectangle without a frame
    FramedFilled, // both
    Plain,        // the text alone
    // Not in the benchmark's series:
    Rounded, // a filled button with rounded corners, drawn smooth
    Raised,  // a bevelled button, lit above and left, casting a shadow below and right
};

enum class Backdrop
{
    Solid,
    Gradient,
    Noisy,
    Blotchy,
};

// What a screen shows besides the side's captions.
enum class Oddity
{
    None,
    MissingCaption,    // the first caption is not drawn
    SameCaptionTwice,  // the second caption is drawn with the first one's text
    DecoyTitle,        // the title reads like the first caption
    LineUnderFirstBox, // a line runs under the first caption's box, touching it or close, the width
                       // of the screen
    FaintThinFrames,   // frames one pixel wide, in a colour close to the backdrop's
    FaintFaces,        // boxes filled in a colour close to the backdrop's, too close for an edge
    DropShadows,       // filled boxes, thick frames where framed, cast a shadow below and right,
                       // no part of the box
    Capitals,          // the captions are drawn in capitals
    Underlined,        // a short rule runs under each plain caption, a little past its ends
    Bulleted,          // a solid square or dot stands before each plain caption
};

struct ScreenOptions
{
    Side side = Side::Axis;
    CaptionStyle style = CaptionStyle::FramedFilled;
    Backdrop backdrop = Backdrop::Solid;
    Oddity oddity = Oddity::None;
    std::uint32_t seed = 1;
};

struct Screen
{
    QImage image;                      // 640 x 480, RGB32
    std::vector<std::string> captions; // the side's rows in order
    std::vector<std::optional<CaptionTruth>>
        truth;       // where each row's caption is; none if not drawn
    QString problem; // why the screen could not be drawn (a font file missing); else empty
};

// The captions of a side's rows: its aircraft, the two other sides and "EXIT".
std::vector<std::string> SideCaptions(Side side);

Screen DrawScreen(const ScreenOptions &options);

} // namespace menumaker::screens
