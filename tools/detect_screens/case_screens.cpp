// The screens the finder's tests read, kept under tests/data/cases: what each shows, drawn
// from its options. The tests hold what the finder gives each row.

#include "golden_screens.h"

namespace menumaker::screens {

std::vector<GoldenScreen> CaseScreens()
{
    using B = Backdrop;
    using O = Oddity;
    using S = CaptionStyle;
    using F = PictureFormat;
    return {
        // Every side, caption style, backdrop and format.
        CaseScreen("AxisFramedSolidBmp", {Side::Axis, S::Framed, B::Solid, O::None, 11}, F::Bmp),
        CaseScreen("AxisPlainGradientJpeg", {Side::Axis, S::Plain, B::Gradient, O::None, 12},
                   F::Jpeg),
        CaseScreen("AxisFilledNoisyGif", {Side::Axis, S::Filled, B::Noisy, O::None, 13}, F::Gif),
        CaseScreen("BritainFilledBlotchyBmp", {Side::Britain, S::Filled, B::Blotchy, O::None, 21},
                   F::Bmp),
        CaseScreen("BritainFramedFilledSolidJpeg",
                   {Side::Britain, S::FramedFilled, B::Solid, O::None, 22}, F::Jpeg),
        CaseScreen("BritainPlainSolidGif", {Side::Britain, S::Plain, B::Solid, O::None, 23},
                   F::Gif),
        CaseScreen("UsaPlainNoisyBmp", {Side::Usa, S::Plain, B::Noisy, O::None, 34}, F::Bmp),
        CaseScreen("UsaFramedBlotchyJpeg", {Side::Usa, S::Framed, B::Blotchy, O::None, 32},
                   F::Jpeg),
        CaseScreen("UsaFramedFilledGradientGif",
                   {Side::Usa, S::FramedFilled, B::Gradient, O::None, 33}, F::Gif),
        CaseScreen("BritainRoundedGradientJpeg",
                   {Side::Britain, S::Rounded, B::Gradient, O::None, 42}, F::Jpeg),
        CaseScreen("UsaRoundedNoisyGif", {Side::Usa, S::Rounded, B::Noisy, O::None, 43}, F::Gif),
        // Raised buttons: a dark band below and right may be the shadow they cast, no part of
        // them, or their bevel.
        CaseScreen("AxisRaisedSolidBmp", {Side::Axis, S::Raised, B::Solid, O::None, 51}, F::Bmp),
        CaseScreen("BritainRaisedGradientBmp", {Side::Britain, S::Raised, B::Gradient, O::None, 55},
                   F::Bmp),
        // Captions in capitals, and boxes that cast shadows.
        CaseScreen("AxisCapitalsFramedBmp", {Side::Axis, S::Framed, B::Solid, O::Capitals, 61},
                   F::Bmp),
        CaseScreen("BritainCapitalsPlainJpeg",
                   {Side::Britain, S::Plain, B::Gradient, O::Capitals, 62}, F::Jpeg),
        CaseScreen("UsaCapitalsFilledGif", {Side::Usa, S::Filled, B::Noisy, O::Capitals, 64},
                   F::Gif),
        CaseScreen("AxisShadowsFramedFilledGif",
                   {Side::Axis, S::FramedFilled, B::Solid, O::DropShadows, 71}, F::Gif),
        CaseScreen("BritainShadowsFramedFilledBmp",
                   {Side::Britain, S::FramedFilled, B::Gradient, O::DropShadows, 72}, F::Bmp),
        CaseScreen("AxisShadowsRoundedBmp", {Side::Axis, S::Rounded, B::Solid, O::DropShadows, 76},
                   F::Bmp),
        CaseScreen("UsaShadowsFilledJpeg", {Side::Usa, S::Filled, B::Solid, O::DropShadows, 73},
                   F::Jpeg),
        // A line runs under the first box of each column, touching it or close.
        CaseScreen("LineUnderBoxFramedJpeg",
                   {Side::Axis, S::Framed, B::Solid, O::LineUnderFirstBox, 51}, F::Jpeg),
        CaseScreen("LineUnderBoxFilledBmp",
                   {Side::Usa, S::Filled, B::Solid, O::LineUnderFirstBox, 52}, F::Bmp),
        CaseScreen("LineUnderBoxFramedFilledGif",
                   {Side::Britain, S::FramedFilled, B::Solid, O::LineUnderFirstBox, 53}, F::Gif),
        // The line touches the box.
        CaseScreen("LineTouchingBoxFramedJpeg",
                   {Side::Axis, S::Framed, B::Solid, O::LineUnderFirstBox, 60}, F::Jpeg),
        // Every frame is faint and thin.
        CaseScreen("FaintThinFramesJpeg",
                   {Side::Britain, S::Framed, B::Solid, O::FaintThinFrames, 54}, F::Jpeg),
        CaseScreen("FaintThinFramesFilledJpeg",
                   {Side::Usa, S::FramedFilled, B::Solid, O::FaintThinFrames, 55}, F::Jpeg),
        // More raised buttons, on other backdrops and through lossy files.
        CaseScreen("RaisedGif", {Side::Usa, S::Raised, B::Solid, O::None, 53}, F::Gif),
        CaseScreen("RaisedOnDarkGif", {Side::Axis, S::Raised, B::Solid, O::None, 54}, F::Gif),
        CaseScreen("RaisedJpeg", {Side::Britain, S::Raised, B::Solid, O::None, 52}, F::Jpeg),
        // Faces close to the backdrop, their edge faint or unseen.
        CaseScreen("FaintRoundedFacesBmp", {Side::Usa, S::Rounded, B::Solid, O::FaintFaces, 56},
                   F::Bmp),
        CaseScreen("FaintRoundedFacesJpeg", {Side::Axis, S::Rounded, B::Solid, O::FaintFaces, 57},
                   F::Jpeg),
        CaseScreen("FaintRoundedFacesGif", {Side::Britain, S::Rounded, B::Solid, O::FaintFaces, 58},
                   F::Gif),
        // A rule under plain text.
        CaseScreen("UnderlinedPlainJpeg", {Side::Britain, S::Plain, B::Solid, O::Underlined, 81},
                   F::Jpeg),
        CaseScreen("UnderlinedPlainBmp", {Side::Axis, S::Plain, B::Solid, O::Underlined, 82},
                   F::Bmp),
        // A bullet before plain text.
        CaseScreen("BulletedPlainJpeg", {Side::Usa, S::Plain, B::Solid, O::Bulleted, 83}, F::Jpeg),
        CaseScreen("BulletedPlainGif", {Side::Axis, S::Plain, B::Solid, O::Bulleted, 84}, F::Gif),
        // Filled faces close to the backdrop.
        CaseScreen("FaintFacesJpeg", {Side::Britain, S::Filled, B::Solid, O::FaintFaces, 59},
                   F::Jpeg),
        // The first caption is not on the screen; the second reads close to it.
        CaseScreen("MissingCaptionAxis",
                   {Side::Axis, S::FramedFilled, B::Solid, O::MissingCaption, 41}, F::Bmp),
        // The first caption is drawn twice, in its own place and in the second row's.
        CaseScreen("SameCaptionTwiceBritain",
                   {Side::Britain, S::Filled, B::Solid, O::SameCaptionTwice, 41}, F::Bmp),
        // The title reads as the first caption.
        CaseScreen("DecoyTitleUsa", {Side::Usa, S::Plain, B::Solid, O::DecoyTitle, 41}, F::Bmp),
        // A plain framed screen, for rows that ask for the same caption.
        CaseScreen("AxisFramedSolid42Bmp", {Side::Axis, S::Framed, B::Solid, O::None, 42}, F::Bmp),
        // Screens of the hard series where the finder once gave wrong rectangles or none:
        // plain captions with a drop shadow on a sky.
        HardCaseScreen("SkyShadowed15", 15, 1),
        HardCaseScreen("SkyShadowed51", 51, 1),
        // Seams across a metal plate; metallic faces dithered to 256 colours.
        HardCaseScreen("DitheredMetallic17", 17, 1),
        HardCaseScreen("DoubledBevelled7", 7, 1),
        // A light outer line around doubled bevelled buttons, close to the backdrop above and
        // below them and far from it beside them.
        HardCaseScreen("DoubledBevelled103", 103, 2),
        // Bevelled buttons framed in a dark line.
        HardCaseScreen("CapitalsBevelled74", 74, 1),
        // A frame of its own hue between the backdrop and a lit band.
        HardCaseScreen("CapitalsBevelled26", 26, 2),
        // Letters found as strokes on textured backdrops: rivets and seams of a metal plate,
        // strokes of the texture joined to letters, the sky's band beside the first letter,
        // a box around a button's strokes.
        HardCaseScreen("LowContrastRivets57", 57, 2),
        HardCaseScreen("LowContrastSeams93", 93, 2),
        HardCaseScreen("LowContrastTallStroke105", 105, 1),
        HardCaseScreen("CamouflageOutlined8", 8, 1),
        // Low-contrast letters whose ink box the texture's patches reach past.
        HardCaseScreen("LowContrastPatches93", 93, 1),
        // Low-contrast letters beside a patch of the texture of another shade, which the
        // letters' line takes in.
        HardCaseScreen("LowContrastPatch45", 45, 2027),
        // Outlined letters whose outline's strokes make a line of their own.
        HardCaseScreen("CamouflageOutlined32", 32, 1),
        HardCaseScreen("SmallListOnSky97", 97, 2),
        HardCaseScreen("MetalShadowButtons106", 106, 2),
        // Buttons that cast a shadow the outline took in, bevelled or not; metallic faces
        // dithered to 256 colours; bevelled buttons in a palette that turned their bands grey
        // or into the face's colour.
        HardCaseScreen("MetalShadowButtons34", 34, 1),
        HardCaseScreen("DitheredMetallic41", 41, 1),
        HardCaseScreen("BevelledShadowButtons34", 34, 2),
        HardCaseScreen("SmallListBar73", 73, 2),
        HardCaseScreen("SmallListBar49", 49, 9),
        // Rounded buttons framed darker than the backdrop: beside a corner the frame's curve
        // looks like a band beginning a pixel in, as like a frame's side as a shadow's.
        HardCaseScreen("GradientRounded59", 59, 1),
        // Short captions on wide rounded buttons dithered to 256 colours.
        HardCaseScreen("SmallOnButtons90", 90, 9),
        // Low rounded buttons, their ends bent away over much of their height; a seam behind
        // them, and specks beside a frame's inner edge.
        HardCaseScreen("SmallOnButtons6", 6, 1),
        HardCaseScreen("SmallOnButtons78", 78, 2),
        // Doubled bevelled buttons on a sky whose lit outer line is faint against it; buttons
        // on a metal plate in JPEG, a ring around their face beside a shadow they cast.
        HardCaseScreen("DoubledBevelled55", 55, 1),
        HardCaseScreen("MetalShadowButtons46", 46, 2),
        // Letters set close inside low framed buttons; a face that reaches nearer one side of
        // its bevel than the other; buttons in JPEG whose outline took in the shadow they cast.
        HardCaseScreen("SmallOnButtons18", 18, 2),
        HardCaseScreen("DoubledBevelled79", 79, 2027),
        HardCaseScreen("MetalShadowButtons70", 70, 2027),
        // Letters whose stems run nearly the height of low buttons, close inside their frame.
        HardCaseScreen("MetalShadowButtons94", 94, 2),
        // Bevelled buttons whose shaded band is as dark as the backdrop.
        HardCaseScreen("CapitalsBevelled206", 206, 9),
        // Thin light frames on a sky, one of them as light as a cloud behind it.
        HardCaseScreen("ThinFramesCloud28", 28, 4243),
        // Screens of the clean series in JPEG: framed and filled buttons whose frame's colour
        // JPEG keeps at half resolution, and whose outline lies unlike far outside the frame.
        SeriesCaseScreen("FramedFilledHalfColour116", 116, 6607),
        SeriesCaseScreen("FramedFilledRingUnlike102", 102, 6607),
        SeriesCaseScreen("FramedFilledFrameUnlike66", 66, 2),
        SeriesCaseScreen("FramedFilledSmearedWide84", 84, 2),
        // A framed box over a line running across it, its edge found past its frame on one
        // side, in the gap before the frame of the box below.
        SeriesCaseScreen("FramedLineAcross98", 98, 1),
        // Rivets beside plain lines, and buttons whose face is far taller than their letters.
        HardCaseScreen("MetalPlateTallFaces46", 46, 1),
        // Bevelled buttons inside a dark frame one pixel wide; white-rimmed dark buttons on a
        // sky.
        HardCaseScreen("CapitalsBevelledDarkFrame50", 50, 2),
        HardCaseScreen("SkyShadowedRimmedBar63", 63, 4243),
        // Buttons casting shadows on a metal plate, a light rim the edges leave out on some
        // sides.
        HardCaseScreen("MetalShadowRimmed82", 82, 1),
        // Rounded buttons whose light rim stands only a little above the backdrop.
        HardCaseScreen("GradientRoundedFaintRim107", 107, 1),
        // Shadowed captions on a sky, one read with a slip and B for D beside a row left unread;
        // dark buttons on a metal plate in JPEG whose outline took in their shadow, JPEG's
        // ringing lighter than the plate beside its corners; low-contrast letters on camouflage
        // whose line took in a dark patch of it.
        HardCaseScreen("SkyShadowedLookAlike3", 3, 6607),
        HardCaseScreen("MetalShadowRinging46", 46, 6607),
        HardCaseScreen("LowContrastPatch9", 9, 6607),
        // Low-contrast letters on a riveted plate whose line took in the rivets beside them.
        HardCaseScreen("LowContrastRivets93", 93, 6607),
        // Outlined letters on camouflage whose whole ink reads a slip away from their caption.
        HardCaseScreen("CamouflageOutlined116", 116, 2),
        // Low-contrast letters on camouflage whose line the edges found, in the texture's
        // patches; strokes of the letters' colour at its place.
        HardCaseScreen("LowContrastStrokeInk69", 69, 2),
    };
}

} // namespace menumaker::screens
