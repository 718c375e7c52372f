#pragma once

#include <array>
#include <cstddef>

// The caption finder's tuning constants, one group per stage, in the order the stages run.
// CaptionFinder takes a Params (the defaults unless told otherwise) and hands each stage its
// group, so that a benchmark or a test can vary one value and see what it changes.
namespace menumaker::detect {

// Finding the boxes and lines of text that may hold a caption.
struct RegionParams
{
    // Neighbouring pixels further apart than this in colour mark an edge of text or of a box,
    // on a clean picture; on a grainy one the edge must stand above twice the grain.
    int sharpChange = 40;
    // The same for a box drawn close to the backdrop's colour, looked for when none is found
    // with `sharpChange`.
    int faintFrame = 16;
    // Concentric outlines this close belong to one frame (its outer and inner edge); also how
    // far out a box's edge and its shadow are looked for.
    int frameDepth = 6;
    // Pixels around the letters of plain text in its rectangle.
    int plainMargin = 1;
    // A loose piece that stands out less than this from what is around it is no letter (the
    // bands a palette makes of a gradient).
    int letterContrast = 64;
    // The least change of colour, line against line, that ends the backdrop around plain
    // text (plus a quarter of the grain): letters on such a patch lie in an unseen box.
    int patchEdge = 24;
    // A point this close to plain text's letters lies on it.
    int pointSlack = 2;
};

// Finding letters as thin strokes of one colour, where a texture's edges join theirs.
struct StrokeParams
{
    // Strokes up to twice this wide (plus one) stand out from what a square of that size
    // holds around them; a caption's letters are thinner.
    int radius = 4;
    // The least a stroke stands out by, even on a clean backdrop.
    int leastStroke = 24;
    // The strokes of one line's letters differ at most this much in colour.
    int sameInk = 40;
    // No letter of a line is more than this many tenths of its usual letter's height.
    int tallestLetter = 16;
    // A line of strokes measures letters the edges left in doubt when both end within this
    // many pixels of each other on every side.
    int endsAgree = 1;
};

// Telling a box's outline from a letter in the sharp-change mask.
struct OutlineParams
{
    // The smallest outline taken for a box.
    int leastWidth = 24;
    int leastHeight = 12;
    // How far inside its bounding box an outline's straight side may lie (specks beside it).
    int sideDepth = 3;
    // How far the inner rim of a blurred frame's band reaches in, short of full rows.
    int raggedRim = 5;
    // How deep the band of a frame's straight rows and columns may be.
    int frameBand = 7;
    // How far a rounded box's corner bends away from its sides.
    int roundedCorner = 6;
    // The tallest box looked for among lines that run on past it (a seam, a rule).
    int tallestBox = 100;
};

// Grouping letters into lines.
struct LineParams
{
    // A piece at most this thin that sticks out `beyond` pixels past both ends of the letters
    // is a frame's side drawn close around them, not part of the line.
    int thin = 4;
    int beyond = 3;
};

// A box around a line of text whose outline the mask did not show whole.
struct BoxAroundLineParams
{
    // The share of the line's width that must step for a row to be a side of its box, and the
    // share along the whole box (a little less, for the ends the line does not reach).
    double alongLine = 0.9;
    double alongSide = 0.85;
};

// Measuring a box's outer edge and its shadow, and checking the edge.
struct BoxEdgeParams
{
    // Neighbouring columns or rows further apart than this count as a step along an edge.
    int stepThreshold = 40;
    // How far out from the innermost outline a frame's outer edge may lie.
    int inward = 2;
    // How far a box's shadow reaches past its face.
    std::size_t deepestShadow = 6;
    // A clear shadow's edge steps at least this much and this share of the face's edge; a
    // faint one at least `faintShadowStep`, past a band no steeper than `flatBand` of it.
    double shadowStep = 24;
    double shareOfShadow = 0.15;
    double faintShadowStep = 10;
    double flatBand = 0.3;
    // A bevel's lit band inside an edge steps at least this share of the edge.
    double shareOfBand = 0.3;
    // How much a shadow's edge steps beyond the steps beside it.
    double standsOut = 1.5;
    // A band inside a box's bottom and right edges is a shadow cast on the backdrop when its
    // colour lies this many times closer to a shade of the backdrop than to a shade of the
    // band across the box.
    double shadeApart = 2;
    // A step belongs to the box when it is this strong against the strongest step nearby, or
    // when this share of the side steps sharply there, and it is not fading outward (at least
    // `notFading` of the step inside it).
    double shareOfStrongest = 0.5;
    double sharpAlongSide = 0.85;
    double notFading = 0.8;
    // A line one pixel wide is a frame of its own where it is lighter, or darker, than the
    // lines on both sides of it by at least this: JPEG's ripples beside an edge overshoot less.
    int lineStandsOut = 24;
    // Checking an edge: a step counts when this share of the side steps by more than
    // `partOfEdge` of the edge's own step, and never by less than `faintestStep`.
    double stepsAlong = 0.6;
    double partOfEdge = 0.5;
    int faintestStep = 12;
    // An edge whose brightness steps less than `faintestStep` and this many times less than
    // a line or two inside it steps in colour alone.
    double colourOnly = 4;
    // Two lines share one half-resolution colour sample when they lie this many times closer
    // in colour to each other than either to what lies beyond them.
    double chromaShared = 3;
    // A band outside an edge is a frame's drawn in its own colour when it lies this many times
    // closer to the frame's colour across the box than the colours on either side of it, or
    // closer than `stepThreshold` where they lie further.
    double ownColour = 2;
    // A bevel's lit band is at least this much lighter than its face and its shaded band this
    // much darker; a step inside it counts when it is `partOfBevel` of the strongest there.
    double bevelContrast = 15;
    double partOfBevel = 0.25;
    // A band outside an edge is drawn in whole doubled pixels when this share of the pixels
    // along it are the same in each pair of its lines.
    double doubledShare = 0.9;
    // A line of pixels is drawn in one colour when this share of them are the same as the next.
    double solidShare = 0.9;
    // A line inside the edge at most this much lighter or darker than the face is the face.
    double faceAlike = 5;
    // How close outside the edge a line leaves it in doubt.
    int nearLine = 4;
    // Past a corner, blurring and a neighbour close by leave `cornerClear` pixels out of the
    // check of a line running on; `pastCorner` pixels beyond are looked at.
    int cornerClear = 3;
    int pastCorner = 3;
};

// A raised button's drop shadow: its silhouette cast on the backdrop down and right.
struct CastShadowParams
{
    // How far a shadow may be cast, across and down, and the least: a band one pixel deep is
    // as like a frame's side.
    int deepestOffset = 6;
    int leastOffset = 2;
    // A shadow is at least this much darker than the backdrop it falls on.
    double leastDarkening = 24;
    // Its colour lies at most this far from a shade of the backdrop's (in the largest
    // channel), as blurring and JPEG's coarser colour leave it.
    double shadeTolerance = 24;
    // Backdrop beside the button's corner is told from what differs from it by this share of
    // the shadow's darkening.
    double unlikeShare = 3;
    // Neighbouring lines closer than this in brightness are alike.
    double faintestStep = 12;
};

// Whether plain text stands on a patch that ends close around it.
struct PatchParams
{
    // The lines next to the letters hold their faint rim; the background is taken this far
    // out, over this many lines at a time.
    int backgroundAt = 2;
    int linesTaken = 2;
    // A button is as wide as the longest caption it was made for: a short one leaves this
    // much of its width empty beside the letters.
    int widestButton = 160;
    // A frame's side is a line up to this many pixels wide standing out from both sides of it
    // by more than `frameLine` (plus half the grain).
    int thickestFrame = 3;
    int frameLine = 8;
};

// Telling ink from background and making a line easy to read.
struct InkParams
{
    // Below this distance from the background a pixel is background even in a faint picture.
    int leastInk = 32;
    // A small line is enlarged at most this many times.
    int maxEnlarging = 4;
    // The white margin around a line given to the reader.
    int margin = 12;
    // On a face shading from top to bottom, a row's background is taken from this many
    // columns at each of its ends.
    int rowEnds = 3;
    // Ink lighter and darker than the background is of two kinds (letters and their shadow or
    // outline) when each holds at least this many percent of it.
    int leastClassShare = 20;
};

// Reading the regions.
struct ReadingParams
{
    // Letters this tall (in pixels, after enlarging) read best; a line that reads like no
    // caption is read again at the next height, which often mends a slip.
    std::array<int, 2> heights{48, 32};
    // A line read this close to a caption is not read again in capitals.
    double nearEnough = 1;
    // No picture keeps the finder long: at most this many regions are read. A screen has far
    // fewer; a picture with more is no screen of captions, or one with much else on it.
    std::size_t mostRegionsRead = 60;
    // The regions are read by up to `mostReaders` readers at once, never more than the
    // processors the program may run on; another is opened while more than `regionsPerReader`
    // regions for each reader open are left unread: opening a reader costs about as much as
    // reading that many. Only the time depends on these.
    unsigned mostReaders = 4;
    std::size_t regionsPerReader = 16;
    // A region longer than its height times this many letters more than the longest caption
    // has is not read: a letter is rarely wider than the line is high.
    int lettersBeyondLongest = 3;
    // Nor is a region whose letters are narrower than this many tenths of their height for
    // each letter of the shortest caption: few letters are narrower, and a rivet or a speck
    // holds none of a caption's.
    int narrowestLetter = 4;
    // With this many captions read or more, a region read like a caption but more than
    // `usualHeightRatio` times taller or lower than the middle one of theirs is something else
    // (a panel, a title): a screen sets its captions in letters of about one size.
    std::size_t leastForUsualHeight = 3;
    double usualHeightRatio = 1.5;
    // Plain text read in one kind of its ink: an outline, a shadow or a glow may take its
    // rectangle this far past the letters of that kind (and the plain margin further); past
    // that, the line takes in something else and its edge is in doubt.
    int effectBeyond = 3;
    // Plain text's rectangle may reach this share of its letters' height past the letters its
    // reading found (or `effectBeyond` past, if more); further, it holds something else too.
    double beyondRead = 0.5;
};

// Matching readings to captions.
struct MatchingParams
{
    // What reading one character where another stands costs, against 1 for an edit: within
    // a group reading often swaps, and within a pair of look-alike letters.
    double confusableCost = 0.3;
    double lookAlikeCost = 0.5;
    // A caption's reading is taken only when every other assignment of the screen costs this
    // much more.
    double clearLead = 0.6;
    // A reading this far from a caption per letter of it, or `clearLead` if more, is still
    // taken for it.
    double acceptedPerLetter = 0.2;
    // A character read whose box is wider than this many times the usual height of the
    // letters' boxes is not measured by it.
    double widestLetter = 2;
};

struct Params
{
    RegionParams regions;
    OutlineParams outlines;
    LineParams lines;
    StrokeParams strokes;
    BoxAroundLineParams boxAroundLine;
    BoxEdgeParams boxEdges;
    CastShadowParams castShadow;
    PatchParams patch;
    InkParams ink;
    ReadingParams reading;
    MatchingParams matching;
};

} // namespace menumaker::detect
