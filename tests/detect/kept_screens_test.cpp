// The finder on screens of the players' styles: those kept under tests/data/screens, one of
// each style, and a few more of the hard series under tests/data/cases, read from their files
// with the truth beside them. For every screen, exactly which rows are found (each right by
// the truth) and which are left not found and why.

#include "../case_names.h"
#include "screen_helpers.h"

namespace menumaker::detect_tests {
namespace {

using menumaker::testing::PrintTo;

struct KeptCase
{
    const char *name;
    const char *fileName;
    // One letter for each row: what the finder gives it (see OutcomeLetter).
    const char *outcomes;
};

const KeptCase kKept[] = {
    {"BitmapOnSky", "bitmap-on-sky.png", "+n+nn++++"},
    {"CamouflageOutlined", "camouflage-outlined.gif", "+++++++++n+"},
    {"CapitalsBevelled", "capitals-bevelled.png", "+++++++++++"},
    {"DitheredMetallic", "dithered-metallic.png", "e++e++e++++"},
    {"DoubledBevelled", "doubled-bevelled.png", "+++++++++"},
    {"GradientRounded", "gradient-rounded.png", "eeeeeeee+++"},
    {"LowContrast", "low-contrast.png", "++n++++++"},
    {"MetalShadowButtons", "metal-shadow-buttons.jpg", "eeeeece++"},
    {"SkyShadowed", "sky-shadowed.jpg", "+++++e+++"},
    {"SmallListBar", "small-list-bar.gif", "+++++++++"},
    {"SmallOnButtons", "small-on-buttons.png", "+++e++n+n"},
    {"ThinFramesTextured", "thin-frames-textured.png", "+++++++++"},
};

class KeptScreen : public ::testing::TestWithParam<KeptCase>
{};

TEST_P(KeptScreen, GivesEachRowItsRectangleOrItsReason)
{
    const KeptCase &c = GetParam();
    ExpectOutcomes(
        ReadKeptScreen(
            QDir(QStringLiteral(MENUMAKER_SCREENS_DIR)).filePath(QString::fromLatin1(c.fileName))),
        c.outcomes);
}

INSTANTIATE_TEST_SUITE_P(Files, KeptScreen, ::testing::ValuesIn(kKept),
                         menumaker::testing::CaseName());

// Screens of the hard series where the finder once gave wrong rectangles.
struct HardCase
{
    const char *name; // of the case and of its kept screen
    const char *outcomes;
};

const HardCase kHard[] = {
    // Plain captions with a drop shadow on a sky: ink reaching past the letters' edges leaves
    // where they end in doubt, unless strokes of one colour end where the letters' edges do;
    // a panel of figures reads like a caption as much as that caption's own line does.
    {"SkyShadowed15", "++e++++++"},
    {"SkyShadowed51", "++e+++eee"},
    // Buttons whose outline took in the shadow they cast: a band as deep inside the bottom and
    // right edges in a shade of the backdrop, unlike the face. Where the shadow's corners
    // start one offset in from the button's, its outer edges moved back by it are the
    // button's; elsewhere the edge is in doubt.
    {"MetalShadowButtons34", "+++e+++e+++"},
    // Metallic buttons dithered to 256 colours: the dither's grain inside the edges casts no
    // shadow, and those buttons keep their rectangles.
    {"DitheredMetallic41", "+e++e++++"},
    // Bevelled buttons that cast a shadow too: past the bevel's dark side a grey band, a shade
    // of the backdrop and of neither the face nor the lit band across: the shadow's, by its
    // corners where they are clear, else the edge is in doubt.
    {"BevelledShadowButtons34", "+e++e++er++"},
    // Bevelled buttons in a palette: one whose lit band turned grey, a shade of the backdrop,
    // and one whose dark side turned into the face's colour, leaving a lit band with nothing
    // across. Above and left of a button no shadow falls: they keep their rectangles.
    {"SmallListBar73", "n+++nn+++"},
    // Pieces of the backdrop above and beside a line of the list join it and make it far
    // taller than its letters; the line's size is its letters'.
    {"SmallListBar49", "+++ee++++"},
    // Seams across a metal plate touch and cross the buttons; metallic faces dithered to 256
    // colours, their frame darker than both the plate and the bright line inside it.
    {"DitheredMetallic17", "++++++e++"},
    // Specks of the backdrop's texture, each far narrower than the shortest caption could be,
    // are not read, and leave room for every region that might be one. The first row reads
    // "P5iD", slipping once, beside "P51 B", whose region read short: B or D, it may be either.
    {"DoubledBevelled7", "c+nnnn+++"},
    // A light outer line around bevelled buttons, faint against the backdrop above and below
    // them and strong beside them, so that the edge is first found inside the line on two
    // sides only: past it the band of the side drawn alike comes again, in whole doubled
    // pixels, up to a step along the whole side, and that step is the outer line.
    {"DoubledBevelled103", "+++++++++++"},
    // Bevelled buttons framed in a dark line: the lit and the shaded band step unlike.
    {"CapitalsBevelled74", "+++++++++"},
    // A frame of its own hue between the backdrop and a lit band, its colour no mix of theirs
    // though each of its channels lies between theirs.
    {"CapitalsBevelled26", "++++++++eee"},
    // Letters found as strokes of one colour on a textured backdrop: rivets beside a line
    // are no part of it; a stroke of the texture joined to a letter, far taller than the
    // others, leaves where the line ends in doubt; the texture's own strokes in the pockets
    // of the letters' outline and beside their ends, of another colour, leave none.
    {"LowContrastRivets57", "+e+ne++++"},
    {"LowContrastTallStroke105", "+re++++eene"},
    {"CamouflageOutlined8", "n+n++ee++"},
    // Patches of the texture beside low-contrast letters reach past their edges; where
    // strokes of the letters' colour end where their edges do, the letters are measured.
    {"LowContrastPatches93", "++c+n++++"},
    // A patch of the texture of another shade beside low-contrast letters, taken in by their
    // line: read in the letters' kind alone, the line reaches too far past them.
    {"LowContrastPatch45", "+++++ne++"},
    // The strokes of the letters' outline, of the other brightness, make a second line at the
    // letters' place, in doubt: no caption is read twice there. EXIT's line takes in patches of
    // the texture; its size is its letters'.
    {"CamouflageOutlined32", "+++++++++r+"},
    // A lighter band of the sky joined to the first letter is not of the letters' colour.
    {"SmallListOnSky97", "+++e+++++++"},
    // A short caption on a wide rounded button, its edge unseen in the dither: the face runs
    // on beside the letters far past what a long caption leaves, and the letters' own box is
    // not the button's; where the mask shows the button's outline whole, it is found.
    {"SmallOnButtons90", "eeee++eee"},
    // Low rounded buttons: their ends bend away over much of their height, yet they are boxes.
    {"SmallOnButtons6", "++e++++++"},
    // A seam behind the buttons joins them; specks beside a frame's inner edge widen it past
    // the outer edge, and it is still no second box around the letters.
    {"SmallOnButtons78", "n+nn+++++"},
    // Doubled bevelled buttons on a sky that their lit band steps little against: the edges
    // found on the top and left lie inside the band, on the face, and a band as deep lies
    // outside them, lighter than the face, while the shaded band lies inside the bottom and
    // right edges: the band's outer line is the edge.
    {"DoubledBevelled55", "n++++++ee"},
    // Buttons on a metal plate in JPEG that took in the shadow they cast: a ring lighter than
    // the face outside one edge is no band drawn in whole doubled pixels: the edge is in doubt
    // but where the shadow's corners tell it.
    {"MetalShadowButtons46", "eeeeeee+e"},
    // Letters set close inside low framed buttons, nearer the top edge than the bottom one:
    // their own steps are no part of the frame, which is drawn alike all round.
    {"SmallOnButtons18", "+++++++++"},
    // A face that reaches a pixel nearer the bottom and right of its bevel than the top and
    // left: the steps from as deep as it lies inside the nearer edge on are the face's.
    {"DoubledBevelled79", "+++n++n++"},
    // Buttons in JPEG whose outline took in the shadow they cast, the letters close inside:
    // no frame of one colour all round, so the letters' steps still count, and the edge is in
    // doubt but where the shadow's corners tell it.
    {"MetalShadowButtons70", "eeeeeecce+e"},
    // Letters whose stems run nearly the height of low buttons, close inside their frame: the
    // stems are no part of the frame's band, and the box still holds them. Beside one button's
    // corner the plate is lighter than around it, as a bevel's lit side would be: no shadow
    // is taken from it, and that edge is in doubt.
    {"MetalShadowButtons94", "++eenc++n"},
    // Rounded buttons framed darker than the backdrop: beside a corner the frame's curve looks
    // like a band beginning a pixel in, no shadow, and they keep their rectangles.
    {"GradientRounded59", "+++++++++"},
    // Bevelled buttons whose shaded band is as dark as the backdrop below and right of them:
    // where it ends nothing tells, and the face's edge is not the button's.
    {"CapitalsBevelled206", "ereeeecceee"},
    // A thin light frame as light as the cloud behind one of its sides: the edges show no box,
    // and the letters inside it are not the caption's rectangle.
    {"ThinFramesCloud28", "+++ee++++++"},
    // Buttons on a metal plate whose face is far taller than their letters: a short caption's
    // face is narrower for its height than a line of its letters would be, and is read.
    {"MetalPlateTallFaces46", "+++n+++++"},
    // Buttons framed by a line one pixel wide lighter or darker than both sides of it: the
    // line is their edge, unless the box it gives is in doubt where the steps alone give one
    // beyond doubt (a bevel inside a dark frame; a rim seen on some sides only).
    {"CapitalsBevelledDarkFrame50", "+++e+++++"},
    {"SkyShadowedRimmedBar63", "++++e++++++"},
    // Where the edges leave a button's light rim out on some sides and are in doubt, the box
    // grown past the rim is what its shadow's corners are checked against.
    {"MetalShadowRimmed82", "++eee+err"},
    // A rim lighter than the backdrop by far less than it is than the face, but by more than
    // JPEG's ripples beside an edge: still a line of the button's own.
    {"GradientRoundedFaintRim107", "+ee++eee+++"},
    // A reading that slips on one letter and has B where its row has D may be the row whose
    // own region read short ("P51 B"): not taken.
    {"SkyShadowedLookAlike3", "+++++++ee"},
    // Buttons whose outline took in their shadow, its corners lighter than the plate: the box
    // may hold the shadow, its edge is in doubt; buttons whose shadow agrees are found.
    {"MetalShadowRinging46", "e+e+ee+ee"},
    // A line of letters that took in a dark patch of the camouflage beside them, well past the
    // letters its reading found: where it ends is in doubt.
    {"LowContrastPatch9", "n+ennnenn"},
    // Outlined letters on camouflage: their letters and outline run together and read a slip
    // away from the caption ("P31B", "Pa7C"), their letters' kind of ink alone reads it.
    {"CamouflageOutlined116", "+++++++++"},
    // Low-contrast letters whose line the edges found with patches of the texture in it:
    // strokes of the letters' own colour at its place, held by that line, give another kind
    // of ink to read it in, and the line read so is no wider than those letters.
    {"LowContrastStrokeInk69", "+c++c+cc+++"},
};

class HardScreen : public ::testing::TestWithParam<HardCase>
{};

TEST_P(HardScreen, GivesEachRowItsRectangleOrItsReason)
{
    ExpectOutcomes(ReadCaseScreen(GetParam().name), GetParam().outcomes);
}

INSTANTIATE_TEST_SUITE_P(Drawn, HardScreen, ::testing::ValuesIn(kHard),
                         menumaker::testing::CaseName());

// Single rows of hard screens whose other rows are not all right yet: what the finder gives
// the row, and never a wrong rectangle.
struct HardRowCase
{
    const char *name;
    const char *screen; // the kept screen's case
    std::size_t row;
    char outcome;
};

const HardRowCase kHardRows[] = {
    // Letters found as strokes touching a seam of the metal plate, one letter joined to it:
    // by the line's end, where the line ends is in doubt; in its middle, the line's ends are
    // its first and last letters all the same.
    {"LowContrastSeamsSpitfire1A", "LowContrastSeams93", 2, 'e'},
    {"LowContrastSeamsGermany", "LowContrastSeams93", 6, '+'},
    // A box seen around the strokes of a button's caption, where the edges found something
    // else than a box beyond doubt, is not taken; the button's own edge, told by its shadow,
    // is.
    {"MetalShadowButtonsBritain", "MetalShadowButtons106", 8, '+'},
    // A line that took in the rivets on both sides of its letters, read with a rivet as a
    // first "1": far wider than the letters read, its ends are in doubt.
    {"LowContrastRivetsSpitfire1A", "LowContrastRivets93", 2, 'e'},
};

class HardScreenRow : public ::testing::TestWithParam<HardRowCase>
{};

TEST_P(HardScreenRow, GivesTheRowItsRectangleOrItsReason)
{
    const HardRowCase &c = GetParam();
    const KeptScreenFile screen = ReadCaseScreen(c.screen);
    ASSERT_TRUE(screen.problem.isEmpty()) << screen.problem.toStdString();
    const detect::CaptionResults search = FindOn(screen, screen.captions);
    ASSERT_GT(search.rects.size(), c.row);
    const std::optional<detect::PixelRect> &found = search.rects[c.row];
    if (found) {
        ASSERT_TRUE(screen.truth[c.row]);
        EXPECT_TRUE(screens::FoundRight(*found, *screen.truth[c.row]))
            << "found " << RectText(found) << ", drawn at " << RectText(*screen.truth[c.row]);
    }
    EXPECT_EQ(OutcomeLetter(found, search.reasons[c.row]), c.outcome);
}

INSTANTIATE_TEST_SUITE_P(Drawn, HardScreenRow, ::testing::ValuesIn(kHardRows),
                         menumaker::testing::CaseName());

} // namespace
} // namespace menumaker::detect_tests
