#include "detect/cast_shadow.h"

#include "detect/colour_steps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace menumaker::detect {
namespace {

double Median(std::vector<double> values)
{
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// One side the shadow falls on, seen as lines across it: the right side as columns (`out`
// the column, `along` the row), the bottom side as rows (`out` the row, `along` the column).
class ShadowSide
{
public:
    ShadowSide(const Rgb8Image &image, bool right) : image_(image), right_(right) {}

    // How many lines across the side the picture holds.
    int lines() const { return right_ ? image_.width : image_.height; }

    bool inside(int out, int along) const
    {
        const int x = right_ ? out : along, y = right_ ? along : out;
        return x >= 0 && y >= 0 && x < image_.width && y < image_.height;
    }

    double brightness(int out, int along) const
    {
        const int x = right_ ? out : along, y = right_ ? along : out;
        const std::uint8_t *p =
            image_.rgb.data() + (static_cast<std::size_t>(y) * image_.width + x) * 3;
        return (p[0] + p[1] + p[2]) / 3.0;
    }

    // The middle brightness of line `out` over [from, to] along the side: a rivet or a seam
    // crossing the line does not move it.
    double lineMedian(int out, int from, int to) const
    {
        std::vector<double> values;
        for (int a = from; a <= to; ++a)
            values.push_back(brightness(out, a));
        return Median(std::move(values));
    }

    // The middle colour of line `out` over [from, to] along the side, channel by channel.
    std::array<double, 3> lineColour(int out, int from, int to) const
    {
        std::array<double, 3> colour{};
        for (int c = 0; c < 3; ++c) {
            std::vector<double> values;
            for (int a = from; a <= to; ++a) {
                const int x = right_ ? out : a, y = right_ ? a : out;
                values.push_back(
                    image_.rgb[(static_cast<std::size_t>(y) * image_.width + x) * 3 + c]);
            }
            colour[c] = Median(std::move(values));
        }
        return colour;
    }

    // The mean brightness along the side at `along`, over lines [from, to].
    double meanAcross(int along, int from, int to) const
    {
        double sum = 0;
        for (int out = from; out <= to; ++out)
            sum += brightness(out, along);
        return sum / (to - from + 1);
    }

private:
    const Rgb8Image &image_;
    bool right_;
};

// What one side shows of a shadow: the shadow's outermost line, and how far from the
// box's start along the side (its top for the right side, its left for the bottom) the
// shadow begins.
struct SideShadow
{
    int outer = 0;
    int offset = 0;
    // The brightness midway between the backdrop and the shadow beyond the button's corner.
    double turn = 0;
    // The box's first line on the other side, across from the band, and the lines across the
    // band, from `outer` - deepest - 1 to `outer`, as seen in the middle of the side.
    double opposite = 0;
    std::vector<double> band;
    // Whether the backdrop shows beside the button's corner before the shadow begins.
    bool cornerClear = true;
};

// Where along the side, from `start` on, lines [from, to] turn darker than `turn` and stay so;
// -1 for nowhere within reach.
int Begins(const ShadowSide &side, int from, int to, int start, double turn,
           const CastShadowParams &params)
{
    const int deepest = params.deepestOffset;
    // Found from the far end back: a dark speck before the shadow (the button's own edge
    // blurred into its corner, a rivet) does not move where the shadow begins.
    int begins = start + deepest + 4;
    while (begins > start && side.meanAcross(begins - 1, from, to) < turn)
        --begins;
    return begins <= start + deepest ? begins : -1;
}

// `start` and `end` are the box's first and last lines along the side, `edge` its last line
// outward and `opposite` its first.
std::optional<SideShadow> ShadowOn(const ShadowSide &side, int start, int end, int edge,
                                   int opposite, const CastShadowParams &params)
{
    const int deepest = params.deepestOffset;
    // Lines along the side that lie beside the button and beside its shadow, whatever the
    // offset.
    const int from = start + deepest + 1, to = end - deepest - 2;
    // Where the backdrop past the shadow is looked for, short of the picture's edge.
    const int far = std::min(edge + deepest + 1, side.lines() - 4);
    const int first = edge - 2 * deepest - 2;
    if (to - from < 2 || !side.inside(first, start - 3) || !side.inside(far + 3, end) ||
        !side.inside(far + 3, start - 3))
        return std::nullopt;
    std::vector<double> profile;
    for (int out = first; out <= far + 3; ++out)
        profile.push_back(side.lineMedian(out, from, to));
    const auto at = [&](int out) { return profile[static_cast<std::size_t>(out - first)]; };
    const double backdrop = Median({at(far + 1), at(far + 2), at(far + 3)});
    // The outermost dark line before the backdrop: the shadow's outer edge, taken where the
    // brightness passes midway between the two, as blurring leaves it.
    int dark = far;
    while (dark >= edge - deepest && at(dark) > backdrop - params.leastDarkening)
        --dark;
    if (dark < edge - deepest)
        return std::nullopt;
    const double shade = std::min(at(dark - 1), at(dark));
    const double middle = (backdrop + shade) / 2;
    const int outer = at(dark) < middle ? dark : dark - 1;
    // Past the shadow lies the backdrop, not a frame or a band of the button's own.
    for (int out = outer + 2; out <= far + 3; ++out)
        if (std::abs(at(out) - backdrop) >= params.faintestStep)
            return std::nullopt;
    // A shadow darkens the backdrop it falls on: its colour is a shade of the backdrop's.
    const double fromShade =
        FromShadeOf(side.lineColour(outer, from, to), side.lineColour(far + 2, from, to));
    if (fromShade > params.shadeTolerance)
        return std::nullopt;
    // Where the shadow begins along the side: in its outermost two lines, beyond the
    // button's corner, the backdrop gives way to the shadow one offset past the box's start.
    const auto across = [&](int along) { return side.meanAcross(along, outer - 1, outer); };
    const double before = Median({across(start - 3), across(start - 2), across(start - 1)});
    const double within = Median(
        {across(start + deepest + 1), across(start + deepest + 2), across(start + deepest + 3)});
    const double turn = (before + within) / 2;
    const int begins = Begins(side, outer - 1, outer, start, turn, params);
    if (begins < 0)
        return std::nullopt;
    // Before it begins, beside the button's corner, the backdrop shows: as it does before the
    // button's corner, or past the shadow along the same lines (a grain running one way
    // matches one of them). Blurring darkens it toward the shadow, but nothing lightens it: a
    // band lighter than the backdrop there is a bevel's lit side, part of the button.
    const double unlike = (before - within) / params.unlikeShare;
    const auto backdropLike = [&](double line, double backdrop) {
        return line - backdrop < params.faintestStep && backdrop - line < unlike;
    };
    bool cornerClear = true;
    for (int along = start; along < begins; ++along)
        cornerClear = cornerClear &&
                      (backdropLike(across(along), before) ||
                       backdropLike(across(along), side.meanAcross(along, outer + 2, outer + 3)));
    SideShadow found{outer, begins - start, turn, side.lineMedian(opposite, from, to),
                     {},    cornerClear};
    for (int out = outer - deepest - 1; out <= outer; ++out)
        found.band.push_back(at(out));
    return found;
}

// The button's last line outward on a side, `offset` in from the shadow's outer edge, when
// the button's own line is not part of the band beyond it.
std::optional<int> ButtonEdge(const SideShadow &shadow, int offset, const CastShadowParams &params)
{
    const int deepest = params.deepestOffset;
    const auto line = [&](int inside) {
        return shadow.band[static_cast<std::size_t>(deepest + 1 - inside)];
    };
    // The button's outermost line steps from the shadow, or is drawn as the line inside it or
    // the button's line across from it (a frame as dark as the shadow); a line like the
    // shadow's past a step is else the shadow's.
    const double own = line(offset), inner = line(offset + 1), shade = line(offset - 1);
    const auto alike = [&](double a, double b) { return std::abs(a - b) < params.faintestStep; };
    if (alike(own, shade) && !alike(inner, own) && !alike(shadow.opposite, own))
        return std::nullopt;
    return shadow.outer - offset;
}

// Whether the shadow's corner beyond the button's is square: every line of its band, `width`
// deep, begins at one place along the side. A rounded corner of the button's own dark face or
// frame begins further along the further out.
bool SquareCorner(const ShadowSide &side, const SideShadow &shadow, int start, int width,
                  const CastShadowParams &params)
{
    int first = start + params.deepestOffset, last = start;
    for (int out = shadow.outer - width + 1; out <= shadow.outer; ++out) {
        const int begins = Begins(side, out, out, start, shadow.turn, params);
        if (begins < 0)
            return false;
        first = std::min(first, begins);
        last = std::max(last, begins);
    }
    return last - first <= 1;
}

// Whether the box's first line on a side, `first`, is the button's outermost: it steps from the
// line past it, and the two lines past it step far less, both the backdrop. Lines [from, to] along
// the side are looked at.
bool OuterLine(const ShadowSide &side, int first, int from, int to, const CastShadowParams &params)
{
    if (to - from < 2 || !side.inside(first - 2, from))
        return false;
    const double own = side.lineMedian(first, from, to);
    const double past = side.lineMedian(first - 1, from, to);
    const double further = side.lineMedian(first - 2, from, to);
    return std::abs(own - past) >= params.faintestStep &&
           std::abs(past - further) < std::abs(own - past) / 2;
}

// Whether beside the button's corner, before the shadow begins on `side`, the lines differ
// from the button's own first lines on the side across (`across`, lines [from, to] along it):
// no bevel's lit band running into the corner, but something beside the button.
bool CornerUnlikeButton(const ShadowSide &side, const ShadowSide &across, const SideShadow &shadow,
                        int start, int from, int to, const CastShadowParams &params)
{
    double corner = 0, own = 0;
    for (int along = start; along < start + shadow.offset; ++along) {
        corner += side.meanAcross(along, shadow.outer - 1, shadow.outer);
        own += across.lineMedian(along, from, to);
    }
    return std::abs(corner - own) >= params.faintestStep * shadow.offset;
}

bool InRange(int offset, const CastShadowParams &params)
{
    return offset >= params.leastOffset && offset <= params.deepestOffset;
}

// The button's rectangle from the shadow seen on both sides, where every check agrees.
std::optional<PixelRect> ButtonBeside(const ShadowSide &right, const ShadowSide &bottom,
                                      const SideShadow &onRight, const SideShadow &onBottom,
                                      const PixelRect &box, const CastShadowParams &params)
{
    if (!onRight.cornerClear || !onBottom.cornerClear)
        return std::nullopt;
    // The shadow begins one offset right of the button's left on the bottom, and one offset
    // below its top on the right: as deep as its band on the other side.
    const int across = onBottom.offset, down = onRight.offset;
    if (!InRange(across, params) || !InRange(down, params))
        return std::nullopt;
    if (!SquareCorner(right, onRight, box.top, across, params) ||
        !SquareCorner(bottom, onBottom, box.left, down, params))
        return std::nullopt;
    const std::optional<int> lastColumn = ButtonEdge(onRight, across, params);
    const std::optional<int> lastRow = ButtonEdge(onBottom, down, params);
    // The shadow's offsets are taken from the box's top and left: those must be the button's
    // own outer lines, away from the shadow.
    const int deepest = params.deepestOffset;
    const bool topAndLeft =
        OuterLine(bottom, box.top, box.left + 2, box.right() - deepest - 2, params) &&
        OuterLine(right, box.left, box.top + 2, box.bottom() - deepest - 2, params);
    if (!lastColumn || !lastRow || !topAndLeft || *lastColumn <= box.left || *lastRow <= box.top)
        return std::nullopt;
    return PixelRect{box.left, box.top, *lastColumn - box.left + 1, *lastRow - box.top + 1};
}

} // namespace

ShadowBeside ShadowBesideBox(const Rgb8Image &image, const PixelRect &box,
                             const CastShadowParams &params)
{
    const ShadowSide right(image, true), bottom(image, false);
    const std::optional<SideShadow> onRight =
        ShadowOn(right, box.top, box.bottom(), box.right(), box.left, params);
    const std::optional<SideShadow> onBottom =
        ShadowOn(bottom, box.left, box.right(), box.bottom(), box.top, params);
    if (!onRight || !onBottom)
        return {};
    if (const std::optional<PixelRect> button =
            ButtonBeside(right, bottom, *onRight, *onBottom, box, params))
        return {button, false};
    // A band like a shadow's on both sides, its outer edges the box's, beginning one offset
    // in from the corners, a corner square, where the checks do not agree: the box may hold
    // the shadow or not. Not where a corner shows the button's own lines, as a bevel's lit
    // band does.
    const int deepest = params.deepestOffset;
    const bool holdsBands = onRight->outer == box.right() && onBottom->outer == box.bottom();
    const bool inRange = InRange(onRight->offset, params) && InRange(onBottom->offset, params);
    // A rounded button rounds all its corners; a seam or a rivet beside a shadow spoils one.
    const bool squareCorner =
        inRange && (SquareCorner(right, *onRight, box.top, onBottom->offset, params) ||
                    SquareCorner(bottom, *onBottom, box.left, onRight->offset, params));
    const bool inDoubt =
        holdsBands && squareCorner &&
        (onRight->cornerClear || CornerUnlikeButton(right, bottom, *onRight, box.top, box.left + 2,
                                                    box.right() - deepest - 2, params)) &&
        (onBottom->cornerClear ||
         CornerUnlikeButton(bottom, right, *onBottom, box.left, box.top + 2,
                            box.bottom() - deepest - 2, params));
    return {std::nullopt, inDoubt};
}

} // namespace menumaker::detect
