#include "detect/caption_regions.h"

#include "detect/box_around_line.h"
#include "detect/box_edges.h"
#include "detect/cast_shadow.h"
#include "detect/colour_steps.h"
#include "detect/components.h"
#include "detect/patch_around_text.h"
#include "detect/readable_line.h"
#include "detect/stroke_lines.h"
#include "detect/text_lines.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace menumaker::detect {
namespace {

bool Inside(const PixelRect &outer, const PixelRect &inner)
{
    return outer.contains(inner) && !(outer == inner);
}

bool WithinFrameDepth(const PixelRect &outer, const PixelRect &inner, int depth)
{
    return inner.left - outer.left <= depth && inner.top - outer.top <= depth &&
           outer.right() - inner.right() <= depth && outer.bottom() - inner.bottom() <= depth;
}

bool LetterSized(const PixelRect &box)
{
    if (box.height > 100 || box.width > 260)
        return false;
    const bool rule = (box.height <= 3 && box.width >= 30) || (box.width <= 3 && box.height >= 60);
    return !rule;
}

struct Outline
{
    PixelRect outer;    // the outermost edge of the frame
    PixelRect inner;    // the innermost edge, around the contents
    bool panel = false; // holds other boxes: a background panel, not a caption's box
};

std::vector<Outline> GroupOutlines(std::vector<PixelRect> outlines, int frameDepth)
{
    std::sort(outlines.begin(), outlines.end(), [](const PixelRect &a, const PixelRect &b) {
        return a.width * a.height < b.width * b.height;
    });
    // Each outline joins the smallest outline around it when that one is its frame's outer edge.
    const int count = static_cast<int>(outlines.size());
    std::vector<int> frameOuter(count, -1);
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (Inside(outlines[j], outlines[i])) {
                if (WithinFrameDepth(outlines[j], outlines[i], frameDepth))
                    frameOuter[i] = j;
                break;
            }
    std::vector<Outline> frames;
    std::vector<bool> isInnerPart(count, false);
    for (int i = 0; i < count; ++i)
        if (frameOuter[i] >= 0)
            isInnerPart[frameOuter[i]] = true;
    for (int i = 0; i < count; ++i) {
        if (isInnerPart[i])
            continue; // not the innermost outline of its frame
        int outer = i;
        while (frameOuter[outer] >= 0)
            outer = frameOuter[outer];
        frames.push_back({outlines[outer], outlines[i]});
    }
    for (Outline &frame : frames)
        for (const Outline &other : frames)
            if (&frame != &other && Inside(frame.inner, other.outer))
                frame.panel = true;
    return frames;
}

// Caption boxes are wide and hold a line of letters with room around it; letters side by
// side whose ink happens to touch all four sides of its box are neither.
bool CaptionBoxShaped(const PixelRect &box)
{
    return box.height >= 14 && box.width >= 2 * box.height;
}

// Where to read a box's text: around its letters, but clear of its frame.
PixelRect TextArea(const PixelRect &letters, const PixelRect &clear, const Rgb8Image &image)
{
    const PixelRect around = Grown(letters, 3, image.width, image.height);
    const int left = std::max(around.left, clear.left), top = std::max(around.top, clear.top);
    const int right = std::min(around.right(), clear.right());
    const int bottom = std::min(around.bottom(), clear.bottom());
    if (right <= left || bottom <= top)
        return letters;
    return {left, top, right - left + 1, bottom - top + 1};
}

// Adds the box around an outline, or more text to a box found already; `letters` are what
// the box holds.
void AddBoxed(std::vector<CaptionRegion> &regions, const Rgb8Image &image, const PixelRect &outline,
              const PixelRect &letters, const PixelRect &text, const Params &params)
{
    const int depth = params.regions.frameDepth;
    // Lines of a frame's own colour one pixel wide, lighter or darker than both sides, are its
    // edge; but a bevel inside such a line, or a rim the edges see on some sides only, may
    // leave that box in doubt where the box the steps alone give is beyond it.
    BoxEdgeParams stepsAlone = params.boxEdges;
    stepsAlone.lineStandsOut = std::numeric_limits<int>::max();
    const BoxEdge measures[2] = {OuterBoxEdge(image, outline, depth, params.boxEdges),
                                 OuterBoxEdge(image, outline, depth, stepsAlone)};
    const BoxEdge *found = &measures[0];
    std::optional<PixelRect> checked =
        EdgeBeyondDoubt(image, measures[0], letters, depth, params.boxEdges);
    if (!checked && measures[1].rect != measures[0].rect)
        if ((checked = EdgeBeyondDoubt(image, measures[1], letters, depth, params.boxEdges)))
            found = &measures[1];
    PixelRect box = checked ? *checked : found->rect;
    bool certain = checked.has_value();
    // A button's drop shadow, seen by its corners, tells the button's bottom and right edges
    // where the steps there leave them in doubt, or took the shadow in; where it does not
    // agree, the edge is as the steps left it, in doubt where a band like a shadow's lies there.
    // Its top and left edges must be the button's outermost lines: where the steps are in doubt,
    // a rim of the button's own may lie just outside them.
    ShadowBeside shadow;
    const auto tryBeside = [&](const PixelRect &tried) {
        if (!shadow.button)
            shadow = ShadowBesideBox(image, tried, params.castShadow);
    };
    if (!checked)
        for (const BoxEdge &measure : measures) {
            tryBeside(WithOwnLinesOutside(image, measure.rect, params.boxEdges));
            tryBeside(measure.rect);
        }
    if (!shadow.button)
        shadow = ShadowBesideBox(image, box, params.castShadow);
    if (shadow.button) {
        certain = true;
        box = *shadow.button;
    } else if (shadow.inDoubt) {
        certain = false;
    }
    for (CaptionRegion &region : regions)
        if (region.boxed && region.rect == box) {
            region.text = Union(region.text, text);
            region.certain = region.certain && certain;
            return;
        }
    regions.push_back({box, text, true, certain, std::nullopt, std::nullopt, std::nullopt});
}

// How many pixels two rectangles share.
long Shared(const PixelRect &a, const PixelRect &b)
{
    const int left = std::max(a.left, b.left), top = std::max(a.top, b.top);
    const int right = std::min(a.right(), b.right()), bottom = std::min(a.bottom(), b.bottom());
    if (right < left || bottom < top)
        return 0;
    return static_cast<long>(right - left + 1) * (bottom - top + 1);
}

bool Overlap(const PixelRect &a, const PixelRect &b)
{
    return Shared(a, b) > 0;
}

// Nearly the same place: a third of their areas together is shared.
bool SamePlace(const PixelRect &a, const PixelRect &b)
{
    const long shared = Shared(a, b);
    const long either =
        static_cast<long>(a.width) * a.height + static_cast<long>(b.width) * b.height;
    return shared * 3 >= either;
}

struct Levels
{
    int sharp = 0; // the least step of an edge
    int faint = 0; // the least step of a faint frame
    int noise = 0;
};

// A line of text outside the boxes: in a box whose outline went unseen, or written on the
// picture. Letters found as strokes of one colour, `ink`, are their own box, `inDoubt` when
// where they end is unclear; the regions before `earlier` were found from the edges. True
// when it added the letters' own box in doubt only for ink reaching past them.
bool AddLine(std::vector<CaptionRegion> &regions, const Rgb8Image &image, const PixelRect &line,
             const Levels &levels, const Params &params,
             const std::optional<InkColour> &ink = std::nullopt, bool inDoubt = false,
             std::size_t earlier = 0)
{
    const RegionParams &tuning = params.regions;
    if (line.height < 6 || line.height > 100 || line.width < 8)
        return false;
    std::optional<PixelRect> inside =
        BoxAroundLine(image, line, levels.sharp, params.boxAroundLine);
    if (!inside && levels.faint < levels.sharp)
        inside = BoxAroundLine(image, line, levels.faint, params.boxAroundLine);
    // Letters found as strokes in a place the edges showed something else than a box beyond
    // doubt: a box seen around them now is no surer.
    if (inside && ink &&
        std::any_of(regions.begin(), regions.begin() + static_cast<std::ptrdiff_t>(earlier),
                    [&](const CaptionRegion &region) { return Overlap(region.rect, *inside); }))
        return false;
    if (inside) {
        // As an outline would hold it: the pixel above and left of each of its steps.
        const PixelRect outline{inside->left - 1, inside->top - 1, inside->width + 1,
                                inside->height + 1};
        AddBoxed(regions, image, outline, line,
                 TextArea(line, Grown(*inside, -1, image.width, image.height), image), params);
        return false;
    }
    // The letters' own pixels, and the faint rim smoothing gives them.
    const PixelRect around = Grown(line, 3, image.width, image.height);
    const std::optional<InkBounds> inkBox = InkBox(image, around, params.ink);
    if (inkBox && inkBox->framed && CaptionBoxShaped(inkBox->box)) {
        // A box whose outline the mask broke up: its frame is the ink's edge.
        const PixelRect &box = inkBox->box;
        AddBoxed(regions, image, {box.left - 1, box.top - 1, box.width + 1, box.height + 1}, line,
                 TextArea(line, Grown(box, -tuning.frameDepth, image.width, image.height), image),
                 params);
        return false;
    }
    const PixelRect letters = ink      ? NearInkBox(image, around, line, *ink).value_or(line)
                              : inkBox ? inkBox->box
                                       : line;
    // Letters on a patch that ends close around them lie in a box whose edge went unseen.
    const bool onPatch =
        OnPatchAroundText(image, letters, tuning.patchEdge + levels.noise / 4, params.patch);
    // Letters in a frame too faint in places for the edges to show it whole: the box is the
    // frame's, where it ends unclear.
    const bool framed =
        FramedAroundText(image, letters, params.patch.frameLine + levels.noise / 2, params.patch);
    // A bullet beside the text might be taken for part of it or not: in doubt.
    const bool markApart = !ink && inkBox && inkBox->markApart;
    // Ink reaching well past the letters' own edges is something else beside them (a
    // shadow, a cloud): where the letters end is in doubt.
    const bool inkBeyond =
        !Grown(line, tuning.plainMargin, image.width, image.height).contains(letters);
    regions.push_back({Grown(letters, tuning.plainMargin, image.width, image.height), around, false,
                       !inDoubt && !onPatch && !framed && !markApart && !inkBeyond, ink,
                       TextArea(letters, around, image), std::nullopt});
    return inkBeyond && !inDoubt && !onPatch && !framed && !markApart;
}

// Letters with an outline or a glow make two lines of strokes at one place, a bright and a
// dark one. Where one measures the letters beyond doubt and its rectangle holds the strokes
// of the other, in doubt, that other is the same caption: it would only read alike.
std::vector<CaptionRegion>
WithoutOutlinesInDoubt(std::vector<CaptionRegion> regions,
                       const std::vector<std::optional<PixelRect>> &strokesOf)
{
    const auto measuredBy = [&](std::size_t doubtful, std::size_t sure) {
        return sure != doubtful && strokesOf[sure] && regions[sure].certain &&
               SamePlace(regions[sure].rect, regions[doubtful].rect) &&
               regions[sure].rect.contains(*strokesOf[doubtful]);
    };
    std::vector<CaptionRegion> kept;
    for (std::size_t r = 0; r < regions.size(); ++r) {
        bool measured = false;
        for (std::size_t other = 0; other < regions.size() && strokesOf[r] && !regions[r].certain;
             ++other)
            measured = measured || measuredBy(r, other);
        if (!measured)
            kept.push_back(regions[r]);
    }
    return kept;
}

} // namespace

std::vector<CaptionRegion> FindCaptionRegions(const Rgb8Image &image, const Params &params,
                                              std::stop_token stop)
{
    const RegionParams &tuning = params.regions;
    // Edges must stand well above the backdrop's own grain.
    const int noise = NoiseLevel(image);
    if (stop.stop_requested())
        return {};
    const int threshold = std::max(tuning.sharpChange, 2 * noise + 8);
    // A frame drawn close to the backdrop's colour steps less, but still above the grain.
    const int faintThreshold = std::max(tuning.faintFrame, 2 * noise + 8);
    const Levels levels{threshold, faintThreshold, noise};
    const Components components =
        ConnectedComponents(SharpChangeMask(image, threshold), image.width, image.height);
    std::vector<PixelRect> outlines;
    std::vector<PixelRect> pieces;
    for (int i = 0; i < static_cast<int>(components.list.size()); ++i) {
        if (stop.stop_requested())
            return {};
        const PixelRect &box = components.list[static_cast<std::size_t>(i)].box;
        std::vector<RectangleOutline> found;
        if (const auto outline = FindRectangleOutline(components, i, image.width, params.outlines))
            found.push_back(*outline);
        else
            found = OutlinesAmongLines(components, i, image.width, params.outlines);
        for (const RectangleOutline &outline : found) {
            outlines.push_back(outline.sides);
            if (outline.touching)
                pieces.push_back(*outline.touching);
        }
        if (found.empty() && LetterSized(box))
            pieces.push_back(box);
    }

    std::vector<CaptionRegion> regions;
    std::vector<bool> inBox(pieces.size(), false);
    for (const Outline &frame : GroupOutlines(outlines, tuning.frameDepth)) {
        if (stop.stop_requested())
            return {};
        if (frame.panel)
            continue;
        std::optional<PixelRect> contents;
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            if (!Inside(frame.inner, pieces[p]))
                continue;
            inBox[p] = true;
            contents = contents ? Union(*contents, pieces[p]) : pieces[p];
        }
        if (!contents)
            continue;
        AddBoxed(regions, image, frame.outer, *contents,
                 TextArea(*contents, Grown(frame.inner, -2, image.width, image.height), image),
                 params);
    }

    // Letters stand out from what is around them; the steps between the bands a palette
    // makes of a gradient do not.
    std::vector<PixelRect> loose;
    for (std::size_t p = 0; p < pieces.size(); ++p)
        if (!inBox[p] && InkContrast(image, Grown(pieces[p], 1, image.width, image.height),
                                     params.ink) >= tuning.letterContrast)
            loose.push_back(pieces[p]);
    // For each region in doubt only for ink reaching past its letters, their line.
    std::vector<std::optional<PixelRect>> inkBeyond(regions.size());
    for (const PixelRect &line : GroupIntoLines(loose, params.lines)) {
        if (stop.stop_requested())
            return {};
        const bool onlyInkBeyond = AddLine(regions, image, line, levels, params);
        inkBeyond.resize(regions.size());
        if (onlyInkBeyond)
            inkBeyond.back() = line;
    }
    // Lines of letters of one colour the regions do not hold yet: on a textured backdrop the
    // edges of its patches join the letters' own, or break them up.
    const std::size_t known = regions.size();
    // For each plain region found from strokes, the box of those strokes.
    std::vector<std::optional<PixelRect>> strokesOf(known);
    for (const StrokeLine &line : FindStrokeLines(image, params, stop)) {
        const PixelRect rect = Grown(line.letters, tuning.plainMargin, image.width, image.height);
        const auto holds = [&](const CaptionRegion &region) {
            return (region.boxed && region.rect.contains(line.letters)) ||
                   SamePlace(region.rect, rect);
        };
        std::vector<std::size_t> holding;
        for (std::size_t r = 0; r < known; ++r)
            if (holds(regions[r]))
                holding.push_back(r);
        if (holding.empty()) {
            AddLine(regions, image, line.letters, levels, params, line.ink, !line.clearEnds, known);
            strokesOf.resize(regions.size());
            if (regions.size() > known && !regions.back().boxed)
                strokesOf.back() = line.letters;
            continue;
        }
        // Where the edges saw ink beyond their line of letters (a texture's patch, a cloud),
        // strokes of one colour ending where that line ends measure the letters beyond doubt.
        const std::size_t held = holding.front();
        if (holding.size() == 1 && !regions[held].boxed && !regions[held].ink &&
            !regions[held].strokeInk)
            regions[held].strokeInk = line.ink;
        if (holding.size() > 1 || !line.clearEnds || !inkBeyond[held] ||
            !SidesWithin(*inkBeyond[held], line.letters, params.strokes.endsAgree))
            continue;
        std::vector<CaptionRegion> measured(regions.begin(),
                                            regions.begin() + static_cast<std::ptrdiff_t>(known));
        AddLine(measured, image, line.letters, levels, params, line.ink, false, known);
        if (measured.size() > known && measured.back().certain && !measured.back().boxed) {
            regions[held] = measured.back();
            inkBeyond[held].reset();
        }
    }
    strokesOf.resize(regions.size());
    return WithoutOutlinesInDoubt(std::move(regions), strokesOf);
}

} // namespace menumaker::detect
