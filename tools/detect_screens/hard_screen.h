#pragma once

// Test screens in the styles of the selection screens players have: bitmap fonts, small
// screens enlarged, dithered palettes and lossy files, bevelled, metallic, rounded and
// shadowed buttons, captions outlined, shadowed or glowing on skies, camouflage and metal,
// decorations that read like text, and captions of two kinds on one screen in any layout.

#include "picture_files.h"
#include "screen_generator.h"

#include <cstdint>

namespace menumaker::screens {

enum class HardStyle
{
    BitmapOnSky,        // plain captions in a bitmap font on a sky with clouds
    SmallListBar,       // a small list without anti-aliasing, the side and EXIT buttons in a bar
    CapitalsBevelled,   // captions in capitals in a bitmap font on bevelled buttons
    SkyShadowed,        // plain captions with a drop shadow on a sky
    ThinFramesTextured, // thin frames on camouflage or metal
    DitheredMetallic,   // metallic buttons, the screen dithered to 256 colours
    SmallOnButtons,     // captions of 10 to 12 pixels on buttons, 256 colours
    Doubled,            // drawn at 320 x 240 and doubled, bevelled buttons
    CamouflageOutlined, // captions outlined on camouflage
    LowContrast,        // plain captions at low contrast on metal or camouflage
    MetalShadowButtons, // buttons with drop shadows on a metal plate
    GradientRounded,    // buttons filled with a vertical gradient or rounded, glowing captions
};

inline constexpr int kHardStyles = 12;

const char *StyleName(HardStyle style);
// A short name for files: "bitmap-on-sky".
const char *StyleKey(HardStyle style);

// The file a screen of `style` is kept in, as its players' screenshots are.
PictureFormat StyleFormat(HardStyle style);

struct HardScreenOptions
{
    Side side = Side::Axis;
    HardStyle style = HardStyle::BitmapOnSky;
    std::uint32_t seed = 1;
};

Screen DrawHardScreen(const HardScreenOptions &options);

} // namespace menumaker::screens
