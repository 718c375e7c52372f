// A button's drop shadow on small pictures painted here: where its corners start one offset
// in from the button's, in a shade of the backdrop, the button's edge leaves it out; a dark
// band of the button's own is no shadow, and a shadow that does not agree gives no edge, or one
// in doubt where its corners show something else beside the button.

#include "../case_names.h"
#include "detect/cast_shadow.h"
#include "painted_pictures.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace menumaker::detect_tests {
namespace {

using menumaker::testing::PrintTo;

constexpr Colour kPlate{150, 150, 150};
constexpr Colour kShade{75, 75, 75}; // the plate half as bright
constexpr Colour kFace{210, 190, 120};
constexpr Colour kFrame{40, 40, 110};
const detect::PixelRect kButton{60, 30, 130, 30};

// A shadow cast `across` and `down` pixels from the button, its bands `wide` and `deep`.
std::vector<Fill> Shadow(int across, int down, int wide, int deep, Colour colour = kShade)
{
    const detect::PixelRect &b = kButton;
    return {{{b.right() + 1, b.top + down, wide, b.height}, colour},
            {{b.left + across, b.bottom() + 1, b.width - across + wide, deep}, colour}};
}

// The plate, what lies below the button, the button's face and a one-pixel frame.
std::vector<Fill> Button(const std::vector<Fill> &below, Colour face = kFace,
                         std::optional<Colour> frame = kFrame)
{
    std::vector<Fill> fills = Joined({{{0, 0, 320, 100}, kPlate}}, below);
    fills.push_back({kButton, frame.value_or(face)});
    fills.push_back(
        {{kButton.left + 1, kButton.top + 1, kButton.width - 2, kButton.height - 2}, face});
    return fills;
}

struct ShadowCase
{
    const char *name;
    std::vector<Fill> fills;
    // The box the edges gave: the button's, or with the shadow taken in.
    detect::PixelRect box;
    // Whether the button's rectangle is given.
    bool button;
    int height = 100;
    // Whether, the button not given, its edge is in doubt.
    bool inDoubt = false;
};

const detect::PixelRect kWithShadow{60, 30, 133, 33};

// A grey bevel, lit above and left and shaded below and right, two pixels deep, on no frame:
// the shaded band is a shade of the plate, but the lit band lies in its corners.
std::vector<Fill> Bevelled(const std::vector<Fill> &below = {}, Colour shaded = {60, 60, 60},
                           Colour lit = {200, 200, 200})
{
    const detect::PixelRect &b = kButton;
    return Joined(Joined({{{0, 0, 320, 100}, kPlate}}, below),
                  {{b, {120, 120, 120}},
                   {{b.left, b.top, b.width, 2}, lit},
                   {{b.left, b.top, 2, b.height}, lit},
                   {{b.right() - 1, b.top + 2, 2, b.height - 2}, shaded},
                   {{b.left + 2, b.bottom() - 1, b.width - 2, 2}, shaded}});
}

// A face as dark as a shadow with its corners cut round: its edge steps in further the
// nearer the corner, unlike a shadow's square corner.
std::vector<Fill> RoundedDark()
{
    const detect::PixelRect &b = kButton;
    std::vector<Fill> fills = {{{0, 0, 320, 100}, kPlate}, {b, {80, 80, 80}}};
    for (int i = 0; i < 4; ++i) {
        const int cut = 4 - i;
        fills.push_back({{b.right() - i, b.top, 1, cut}, kPlate});
        fills.push_back({{b.right() - i, b.bottom() - cut + 1, 1, cut}, kPlate});
        fills.push_back({{b.left + i, b.top, 1, cut}, kPlate});
        fills.push_back({{b.left + i, b.bottom() - cut + 1, 1, cut}, kPlate});
    }
    return fills;
}

// A dark face rounded more widely: its two outermost lines leave the plate clear as far in as
// a shadow's offset, the lines further in begin nearer the corner.
std::vector<Fill> RoundedDarkWidely()
{
    const detect::PixelRect &b = kButton;
    std::vector<Fill> fills = {{{0, 0, 320, 100}, kPlate}, {b, {80, 80, 80}}};
    for (int i = 0; i < 5; ++i) {
        const int cut = i < 2 ? 5 : i == 2 ? 3 : 2;
        fills.push_back({{b.right() - i, b.top, 1, cut}, kPlate});
        fills.push_back({{b.right() - i, b.bottom() - cut + 1, 1, cut}, kPlate});
        fills.push_back({{b.left + i, b.top, 1, cut}, kPlate});
        fills.push_back({{b.left + i, b.bottom() - cut + 1, 1, cut}, kPlate});
    }
    return fills;
}

// A dark band inside a frame a little darker than the plate, the band's corners square.
std::vector<Fill> DarkBandInFaintFrame()
{
    const detect::PixelRect &b = kButton;
    return {{{0, 0, 320, 100}, kPlate},
            {b, {132, 132, 132}},
            {{b.left + 2, b.top + 2, b.width - 4, b.height - 4}, kFace},
            {{b.right() - 4, b.top + 5, 3, b.height - 7}, {40, 40, 40}},
            {{b.left + 5, b.bottom() - 4, b.width - 7, 3}, {40, 40, 40}}};
}

// A plate whose grain runs along its rows: the rows just below the button lighter, those
// further down darker, the shadow half as bright as each row.
std::vector<Fill> GrainAlongRows()
{
    std::vector<Fill> fills = Button({});
    const auto row = [](int y) -> std::uint8_t {
        return y == 61 || y == 62 ? 170 : y >= 64 ? 135 : 150;
    };
    for (int y = kButton.bottom() + 1; y < 100; ++y)
        fills.push_back({{0, y, 320, 1}, {row(y), row(y), row(y)}});
    for (int y = kButton.bottom() + 1; y <= kButton.bottom() + 3; ++y) {
        const std::uint8_t half = row(y) / 2;
        fills.push_back({{kButton.left + 3, y, kButton.width, 1}, {half, half, half}});
    }
    fills.push_back({{kButton.right() + 1, kButton.top + 3, 3, kButton.height - 3}, kShade});
    return fills;
}

// The shadow taken in, and beside each of the button's corners, where the shadow has not
// begun yet, a band lighter than the plate, as JPEG's ringing leaves it beside a dark edge.
std::vector<Fill> RingingBesideCorners(Colour ring)
{
    const detect::PixelRect &b = kButton;
    return Joined(Button(Shadow(3, 3, 3, 3), {60, 60, 60}, std::nullopt),
                  {{{b.right() + 1, b.top, 3, 3}, ring}, {{b.left, b.bottom() + 1, 3, 3}, ring}});
}

const ShadowCase kShadows[] = {
    // The shadow outside the box, or taken in with it: the button's edge either way.
    {"BesideTheBox", Button(Shadow(3, 3, 3, 3)), kButton, true},
    {"TakenIn", Button(Shadow(3, 3, 3, 3)), kWithShadow, true},
    // The shadow ends three pixels short of the picture's edge.
    {"AtThePicturesEdge", Button(Shadow(3, 3, 3, 3)), kWithShadow, true, 66},
    // Beside the bottom-left corner the plate is as it is left of the button on the same rows,
    // unlike the rows below the shadow.
    {"GrainAlongRows", GrainAlongRows(), kWithShadow, true},
    // Cast further across than down: each offset from the corner on its own side.
    {"FurtherAcross", Button(Shadow(4, 2, 4, 2)), {60, 30, 134, 32}, true},
    // A face as dark as the shadow, unframed: the button's own edge barely steps, its
    // corners tell it.
    {"FaceAsDark", Button(Shadow(3, 3, 3, 3), {84, 84, 84}, std::nullopt), kButton, true},
    // A bevel's shaded side as dark as the shadow it casts: two lines alike inside the band
    // are the button's, though its lit side across is unlike them.
    {"BevelAsDarkAsShadow", Bevelled(Shadow(3, 3, 3, 3), {72, 72, 72}), kWithShadow, true},
    // The button's corner blurred into the shadow's line beside it, above where the shadow
    // begins: the corner is square all the same.
    {"CornerBlurredIntoShadow",
     Button(
         Joined(Shadow(3, 3, 3, 3), {{{kButton.right() + 1, kButton.top, 1, 1}, {100, 100, 100}}})),
     kWithShadow, true},
    // A band one pixel deep is as like a frame's side as a shadow's.
    {"OnePixelOffset", Button(Shadow(1, 1, 1, 1)), kButton, false},
    // A short dark line on the plate beside the button's corner, above where the shadow
    // begins: where the shadow begins is unclear.
    {"LineBesideCorner",
     Button(Joined(Shadow(5, 5, 5, 5), {{{kButton.right() + 1, kButton.top + 2, 5, 1}, kShade}})),
     kWithShadow, false},
    // A box whose top and left lie a pixel inside the button's frame: the shadow's offsets,
    // taken from them, would be a pixel short: no edge from them, and the box, holding the
    // band, in doubt.
    {"BoxInsideTheFrame", Button(Shadow(3, 3, 3, 3)), {61, 31, 132, 32}, false, 100, true},
    // A band in a colour of its own is no shadow.
    {"NotAShade", Button(Shadow(3, 3, 3, 3, {40, 40, 160})), kWithShadow, false},
    // A bevel's shaded side, its lit side in the corners: no shadow.
    {"Bevel", Bevelled(), kButton, false},
    // Its lit side only a little lighter than the plate: still no backdrop, which blurring
    // may darken toward a shadow but nothing lightens.
    {"FaintlyLitBevel", Bevelled({}, {40, 40, 40}, {166, 166, 166}), kButton, false},
    // A dark face with rounded corners on a light plate: no shadow.
    {"RoundedCorners", RoundedDark(), kButton, false},
    // Rounded so that the plate shows beside the corners as it would before a shadow: the
    // corners are round, not square, on both sides, as no shadow's are.
    {"RoundedCornersClearOfTheFace", RoundedDarkWidely(), kButton, false},
    // Past the dark band the button's faint frame, not the plate: no shadow.
    {"FrameBeyondBand", DarkBandInFaintFrame(), kButton, false},
    // The shadow begins three pixels in on the bottom but is two wide on the right: the line
    // beside the button is none of its band, so it is not the button's silhouette moved.
    {"NarrowerThanItsOffset", Button(Shadow(3, 3, 2, 3)), kWithShadow, false},
    // A line as dark as the shadow on the button's bottom and right only, past a step from
    // its face: the button's, or the shadow's, the corners cannot tell; the box holding both
    // is in doubt.
    {"DarkLineOnTwoSides",
     Joined(Button(Shadow(3, 3, 3, 3), kFace, std::nullopt),
            {{{kButton.right(), kButton.top + 3, 1, kButton.height - 3}, kShade},
             {{kButton.left + 3, kButton.bottom(), kButton.width - 3, 1}, kShade}}),
     kWithShadow, false, 100, true},
    // Beside a dark button's corners, before the shadow begins, neither the plate nor the
    // button's own lines: the box holding the band may hold a shadow, its edge is in doubt;
    // a box leaving the band out stays.
    {"RingingBesideCorners", RingingBesideCorners({185, 185, 185}), kWithShadow, false, 100, true},
    {"RingingBesideCornersOutsideTheBox", RingingBesideCorners({185, 185, 185}), kButton, false},
    // As light as a bevel's lit band on a button whose own first lines are as light: the
    // button's.
    {"LitBandOfTheButtonsOwn", Bevelled({}, {60, 60, 60}, {185, 185, 185}), kButton, false},
};

class CastShadowCase : public ::testing::TestWithParam<ShadowCase>
{};

TEST_P(CastShadowCase, GivesTheButtonWhereTheShadowAgrees)
{
    const ShadowCase &c = GetParam();
    const detect::ShadowBeside shadow =
        detect::ShadowBesideBox(Paint(320, c.height, c.fills), c.box, detect::CastShadowParams{});
    const std::optional<detect::PixelRect> &button = shadow.button;
    EXPECT_EQ(shadow.inDoubt, c.inDoubt);
    ASSERT_EQ(button.has_value(), c.button);
    if (button) {
        EXPECT_EQ(*button, kButton)
            << button->left << " " << button->top << " " << button->width << " " << button->height;
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, CastShadowCase, ::testing::ValuesIn(kShadows),
                         menumaker::testing::CaseName());

} // namespace
} // namespace menumaker::detect_tests
