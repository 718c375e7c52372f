#include "detect/box_edges.h"

#include "detect/colour_steps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace menumaker::detect {
namespace {

// The two sides that meet at each corner, a row side and a column side: 0 top, 1 bottom,
// 2 left, 3 right.
constexpr std::pair<int, int> kCorners[] = {{0, 2}, {0, 3}, {1, 2}, {1, 3}};

// How far `colour` lies from the nearest mix of `one` and `other`, as the distance between
// the two points in the space of the three channels.
double FromMixOf(const std::array<double, 3> &colour, const std::array<double, 3> &one,
                 const std::array<double, 3> &other)
{
    double along = 0, length = 0;
    for (int c = 0; c < 3; ++c) {
        along += (colour[c] - one[c]) * (other[c] - one[c]);
        length += (other[c] - one[c]) * (other[c] - one[c]);
    }
    const double t = length > 0 ? std::clamp(along / length, 0.0, 1.0) : 0.0;
    double apart = 0;
    for (int c = 0; c < 3; ++c) {
        const double mix = one[c] + t * (other[c] - one[c]);
        apart += (colour[c] - mix) * (colour[c] - mix);
    }
    return std::sqrt(apart);
}

double Luma(const std::array<double, 3> &c)
{
    return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2];
}

// How far apart two colours are in colour alone, their brightness (luma) taken out: the
// distance of their blue and red differences from luma, as JPEG keeps them.
double ChromaApart(const std::array<double, 3> &one, const std::array<double, 3> &other)
{
    const auto chroma = [](const std::array<double, 3> &c) {
        return std::array<double, 2>{0.564 * (c[2] - Luma(c)), 0.713 * (c[0] - Luma(c))};
    };
    const std::array<double, 2> a = chroma(one), b = chroma(other);
    return std::hypot(a[0] - b[0], a[1] - b[1]);
}

// Whether `line` and `partner` beside it share one colour sample apart from what lies
// `beyond`: JPEG may keep colour for pairs of lines, brightness for each, so that a line
// beside an edge takes the other side's colour at its own brightness.
bool OneColourSample(const std::array<double, 3> &line, const std::array<double, 3> &partner,
                     const std::array<double, 3> &beyond, const BoxEdgeParams &params)
{
    return ChromaApart(line, partner) * params.chromaShared <
           std::min(ChromaApart(line, beyond), ChromaApart(partner, beyond));
}

// The steps on one side of a box, from `inner` - `outward` * inward out to `reach` beyond
// `inner`. The search starts a little inside, so that the box's own step is among those
// compared even when specks beside the outline widen it.
struct SideSteps
{
    const BoxEdgeParams *params = nullptr;
    int first = 0;
    int outward = 1;
    std::vector<StepStrength> steps;
    // For each step, the share of the side, where it steps, along which the line of pixels just
    // inside it is lighter than the lines on both sides of it, or darker, by a clear step.
    std::vector<double> standingOut;
    // The steps up to here lie within the reach; those past it are looked at for shadows only.
    std::size_t reachEnd = 0;
    std::size_t strongestAt = 0;

    int at(std::size_t i) const { return first + static_cast<int>(i) * outward; }

    // The outermost strong step up to `last`. A blurred edge fades outward from its
    // strongest step; a frame's outer edge is a step of its own, about as strong as the one
    // inside it.
    std::size_t outermost(std::size_t last) const
    {
        const double strongest = steps[strongestAt].mean;
        for (std::size_t i = std::min(last, reachEnd); i > strongestAt; --i) {
            const bool strong = steps[i].mean >= params->shareOfStrongest * strongest ||
                                steps[i].share >= params->sharpAlongSide;
            if (strong &&
                (steps[i].mean >= params->notFading * steps[i - 1].mean || lineBetween(i)))
                return i;
        }
        return strongestAt;
    }

    // Whether the pixels between step `i` and the one inside it are a line of their own: a
    // frame, its colour far from every mix of the colours on either side, where a blurred
    // edge passes from one colour to the other through their mixes.
    bool lineBetween(std::size_t i) const
    {
        // Lighter or darker than both sides along most of the side: blurring mixes, it makes
        // no such line. Seen pixel by pixel, as the steps' averages blur a line one pixel wide.
        if (standingOut[i] >= params->stepsAlong)
            return true;
        if (steps[i].mean < params->shareOfStrongest * steps[i - 1].mean)
            return false;
        // From the colour beyond to the line's, and on to the colour inside (each the other
        // way round on the sides where the steps are taken inward; the distance is the same).
        const std::array<double, 3> &toLine = steps[i].change;
        std::array<double, 3> across{};
        for (int c = 0; c < 3; ++c)
            across[c] = toLine[c] + steps[i - 1].change[c];
        // JPEG's ripples beside an edge are faint lines of their own.
        return FromMixOf(toLine, {}, across) >= params->stepThreshold;
    }

    // How far past `edge` the outermost step above `least` lies that stands out from the
    // steps beside it, the band inside it no more than `band` as steep: the outer edge of a
    // shadow; 0 for none. A step one pixel out is a frame's own.
    std::size_t stepPast(std::size_t edge, double least, double band) const
    {
        const std::size_t last = std::min(edge + params->deepestShadow, steps.size() - 1);
        for (std::size_t i = last; i > edge + 1; --i) {
            const double step = steps[i].mean;
            const double beside =
                std::max(steps[i - 1].mean, i + 1 < steps.size() ? steps[i + 1].mean : 0.0);
            bool flat = true;
            for (std::size_t j = edge + 1; j < i; ++j)
                flat = flat && steps[j].mean <= band * step;
            if (step >= least && step >= params->standsOut * beside && flat)
                return i - edge;
        }
        return 0;
    }

    // Whether what lies inside step `i` is darker than what lies beyond it.
    bool darkensOutward(std::size_t i) const
    {
        const std::array<double, 3> &change = steps[std::min(i, steps.size() - 1)].change;
        return outward * (change[0] + change[1] + change[2]) > 0;
    }

    // Whether a band `depth` deep lies inside `edge`, as a bevel's lit sides have.
    bool bandInside(std::size_t edge, std::size_t depth) const
    {
        return depth <= edge && steps[edge - depth].mean >= params->shareOfBand * steps[edge].mean;
    }
};

// Of the places along [from, to] where line `line` of pixels (a row, or a column when not
// `rows`) steps by at least `threshold` from a line beside it, the share where it is lighter,
// or darker, than both by that much. A rounded corner's backdrop, where no line is, is left out.
double StandingOutShare(const Rgb8Image &image, bool rows, int line, int from, int to,
                        int threshold)
{
    const int lines = rows ? image.height : image.width;
    const int length = rows ? image.width : image.height;
    if (line < 1 || line >= lines - 1 || from < 0 || to >= length || to < from)
        return 0;
    const auto brightness = [&](int across, int along) {
        const int x = rows ? along : across, y = rows ? across : along;
        const std::uint8_t *p =
            image.rgb.data() + (static_cast<std::size_t>(y) * image.width + x) * 3;
        return (p[0] + p[1] + p[2]) / 3;
    };
    int standing = 0, stepping = 0;
    for (int along = from; along <= to; ++along) {
        const int own = brightness(line, along);
        const int before = own - brightness(line - 1, along);
        const int after = own - brightness(line + 1, along);
        stepping += std::max(std::abs(before), std::abs(after)) >= threshold;
        standing += before * after > 0 && std::min(std::abs(before), std::abs(after)) >= threshold;
    }
    return stepping > 0 ? static_cast<double>(standing) / stepping : 0.0;
}

template <typename Strength, typename StandingOut>
SideSteps MeasureSide(int inner, int outward, int reach, const BoxEdgeParams &params,
                      Strength strength, StandingOut standingOut)
{
    SideSteps side;
    side.params = &params;
    side.first = inner - params.inward * outward;
    side.outward = outward;
    side.reachEnd = static_cast<std::size_t>(params.inward + reach);
    for (std::size_t i = 0; i <= side.reachEnd + params.deepestShadow; ++i) {
        side.steps.push_back(strength(side.at(i)));
        // The step at y lies between lines y - 1 and y: the line inside it is y outward up or
        // left, y - 1 outward down or right.
        side.standingOut.push_back(standingOut(outward < 0 ? side.at(i) : side.at(i) - 1));
        if (i <= side.reachEnd && side.steps.back().mean > side.steps[side.strongestAt].mean)
            side.strongestAt = i;
    }
    return side;
}

} // namespace

BoxEdge OuterBoxEdge(const Rgb8Image &image, const PixelRect &outline, int reach,
                     const BoxEdgeParams &params)
{
    // Measure each side away from the corners, where the other sides' steps lie.
    const PixelRect &o = outline;
    const int inset = std::min(4, std::min(o.width, o.height) / 4);
    const int x0 = o.left + inset, x1 = o.right() - inset;
    const int y0 = o.top + inset, y1 = o.bottom() - inset;
    const auto rowStep = [&](int y) {
        if (y <= 0 || y >= image.height)
            return StepStrength{};
        return RowStep(image, y, x0, x1, params.stepThreshold);
    };
    const auto columnStep = [&](int x) {
        if (x <= 0 || x >= image.width)
            return StepStrength{};
        return ColumnStep(image, x, y0, y1, params.stepThreshold);
    };
    const auto rowStandingOut = [&](int y) {
        return StandingOutShare(image, true, y, x0, x1, params.lineStandsOut);
    };
    const auto columnStandingOut = [&](int x) {
        return StandingOutShare(image, false, x, y0, y1, params.lineStandsOut);
    };
    // The outline holds the pixel above or left of each step it follows. A step at y lies
    // between rows y - 1 and y: the top row is y, the bottom row y - 1.
    const SideSteps sides[4] = {
        MeasureSide(o.top + 1, -1, reach, params, rowStep, rowStandingOut),
        MeasureSide(o.bottom() + 1, 1, reach, params, rowStep, rowStandingOut),
        MeasureSide(o.left + 1, -1, reach, params, columnStep, columnStandingOut),
        MeasureSide(o.right() + 1, 1, reach, params, columnStep, columnStandingOut)};
    // A frame reaches about as far beyond the outline on every side. A step further out on
    // one side only is something else drawn beside the box: a line, a neighbour.
    std::size_t nearest = sides[0].steps.size();
    for (const SideSteps &side : sides)
        nearest = std::min(nearest, side.outermost(side.reachEnd));
    std::size_t chosen[4];
    for (int i = 0; i < 4; ++i)
        chosen[i] = sides[i].outermost(nearest + 1);
    // The face's edge is the strongest step, unless the edge chosen so far steps about as
    // strongly.
    std::size_t face[4];
    for (int i = 0; i < 4; ++i) {
        const SideSteps &side = sides[i];
        const bool asStrong =
            side.steps[chosen[i]].mean >= params.notFading * side.steps[side.strongestAt].mean;
        face[i] = asStrong ? chosen[i] : side.strongestAt;
    }
    // A faint step is a shadow's only past a flat band, unlike the ripples JPEG leaves
    // beside an edge.
    const auto depthsPast = [&](double least, double shareOfFace, double band) {
        std::array<std::size_t, 4> depth{};
        for (int i = 0; i < 4; ++i)
            depth[i] = sides[i].stepPast(
                face[i], std::max(least, shareOfFace * sides[i].steps[sides[i].strongestAt].mean),
                band);
        return depth;
    };
    const std::array<std::size_t, 4> clear =
        depthsPast(params.shadowStep, params.shareOfShadow, 1.0);
    const std::array<std::size_t, 4> faint =
        depthsPast(params.faintShadowStep, 0.0, params.flatBand);
    // Except a shadow, which falls on two sides that meet at a corner, as far past the face on
    // both, and past neither of the others: one that steps clearly, or a faint one across from
    // a lit band as deep (a bevelled button). Any other band is not taken for a shadow.
    std::array<int, 4> shadow{};
    for (const auto &corner : kCorners) {
        // Named, not bound: the lambdas below take them, which clang 14 refuses for bindings.
        const int rows = corner.first, columns = corner.second;
        const int litRows = 1 - rows, litColumns = 5 - columns;
        // A step no further out than the edge already chosen, with a band as deep inside the
        // edges chosen on the other two sides, is the outer edge of a frame drawn in a colour
        // of its own.
        const auto frameEdge = [&](std::size_t depth) {
            return face[rows] + depth <= chosen[rows] && face[columns] + depth <= chosen[columns] &&
                   sides[litRows].bandInside(chosen[litRows], depth) &&
                   sides[litColumns].bandInside(chosen[litColumns], depth);
        };
        std::size_t depth = 0;
        if (clear[rows] != 0 && clear[columns] != 0) {
            depth = clear[rows];
            if (clear[rows] == clear[columns] && frameEdge(depth))
                continue;
            if (clear[rows] != clear[columns] || clear[litRows] != 0 || clear[litColumns] != 0)
                continue;
        } else if (faint[rows] != 0 && faint[columns] != 0 && faint[litRows] == 0 &&
                   faint[litColumns] == 0) {
            depth = faint[rows];
            if (faint[rows] != faint[columns] || !sides[litRows].bandInside(face[litRows], depth) ||
                !sides[litColumns].bandInside(face[litColumns], depth))
                continue;
            if (frameEdge(depth))
                continue;
        } else {
            continue;
        }
        // A shadow darkens the backdrop it falls on; a band lighter than what lies beyond it
        // is a bevel's lit side or a frame, part of the box.
        if (!sides[rows].darkensOutward(face[rows] + depth) ||
            !sides[columns].darkensOutward(face[columns] + depth))
            continue;
        for (const int i : {rows, columns}) {
            chosen[i] = std::max(chosen[i], face[i] + depth);
            shadow[i] = static_cast<int>(chosen[i] - face[i]);
        }
    }
    int edge[4];
    for (int i = 0; i < 4; ++i)
        edge[i] = sides[i].at(chosen[i]);
    const int top = edge[0], bottom = edge[1] - 1, left = edge[2], right = edge[3] - 1;
    return {{left, top, right - left + 1, bottom - top + 1}, shadow, outline};
}

PixelRect WithOwnLinesOutside(const Rgb8Image &image, const PixelRect &box,
                              const BoxEdgeParams &params)
{
    const int inset = std::min(4, std::min(box.width, box.height) / 4);
    const int x0 = box.left + inset, x1 = box.right() - inset;
    const int y0 = box.top + inset, y1 = box.bottom() - inset;
    const auto own = [&](bool rows, int line) {
        return StandingOutShare(image, rows, line, rows ? x0 : y0, rows ? x1 : y1,
                                params.lineStandsOut) >= params.stepsAlong;
    };
    const int top = own(true, box.top - 1) ? 1 : 0, bottom = own(true, box.bottom() + 1) ? 1 : 0;
    const int left = own(false, box.left - 1) ? 1 : 0, right = own(false, box.right() + 1) ? 1 : 0;
    return {box.left - left, box.top - top, box.width + left + right, box.height + top + bottom};
}

namespace {

// One side of a found edge: the step at `edge` lies between pixel rows or columns
// `edge` - 1 and `edge`; `outward` points away from the box.
struct EdgeSide
{
    int edge = 0;
    int outward = 1;
    bool rows = true;
};

class EdgeCheck
{
public:
    EdgeCheck(const Rgb8Image &image, const PixelRect &box, const BoxEdgeParams &params)
        : image_(image), box_(box), params_(params)
    {
        const int inset = std::min(4, std::min(box.width, box.height) / 4);
        x0_ = box.left + inset;
        x1_ = box.right() - inset;
        y0_ = box.top + inset;
        y1_ = box.bottom() - inset;
    }

    StepStrength stepAt(const EdgeSide &side, int offset, int threshold) const
    {
        const int at = side.edge + offset * side.outward;
        const int limit = side.rows ? image_.height : image_.width;
        if (at <= 0 || at >= limit)
            return {};
        return side.rows ? RowStep(image_, at, x0_, x1_, threshold)
                         : ColumnStep(image_, at, y0_, y1_, threshold);
    }

    // Whether the edge's step runs on past the box's corners, a little clear of them: a line
    // the box touches, not its own edge.
    bool runsPastCorners(const EdgeSide &side, int threshold) const
    {
        const int low = side.rows ? box_.left : box_.top;
        const int high = side.rows ? box_.right() : box_.bottom();
        const int limit = side.rows ? image_.width : image_.height;
        const auto steps = [&](int from, int to) {
            if (from < 1 || to >= limit - 1 || side.edge <= 0 ||
                side.edge >= (side.rows ? image_.height : image_.width))
                return false;
            const StepStrength strength = side.rows
                                              ? RowStep(image_, side.edge, from, to, threshold)
                                              : ColumnStep(image_, side.edge, from, to, threshold);
            return strength.share >= params_.stepsAlong;
        };
        const int clear = params_.cornerClear, past = params_.pastCorner;
        return steps(low - past - clear + 1, low - clear) ||
               steps(high + clear, high + clear + past - 1);
    }

    // The mean steps inside the edge, from the edge `from` pixels in (0) to `deepest` pixels
    // further in.
    std::vector<double> stepProfile(const EdgeSide &side, int from, int deepest) const
    {
        std::vector<double> profile;
        for (int d = 0; d <= deepest; ++d)
            profile.push_back(stepAt(side, -from - d, params_.stepThreshold).mean);
        return profile;
    }

    // The mean colour of the pixel lines `from` to `to` inside the edge along the side (0 the
    // first inside it, -1 the first outside it).
    std::array<double, 3> colourOf(const EdgeSide &side, int from, int to) const
    {
        std::array<double, 3> sum{};
        int count = 0;
        for (int layer = from; layer <= to; ++layer) {
            const int line = side.outward > 0 ? side.edge - 1 - layer : side.edge + layer;
            const int first = side.rows ? x0_ : y0_, last = side.rows ? x1_ : y1_;
            for (int along = first; along <= last; ++along) {
                const int x = side.rows ? along : line, y = side.rows ? line : along;
                if (x < 0 || y < 0 || x >= image_.width || y >= image_.height)
                    continue;
                const std::uint8_t *p =
                    image_.rgb.data() + (static_cast<std::size_t>(y) * image_.width + x) * 3;
                for (int c = 0; c < 3; ++c)
                    sum[c] += p[c];
                ++count;
            }
        }
        for (double &channel : sum)
            channel /= std::max(count, 1);
        return sum;
    }

    // The mean brightness of the line of pixels `depth` inside the edge, along its side.
    double brightnessInside(const EdgeSide &side, int depth) const
    {
        const int at = side.outward < 0 ? side.edge + depth : side.edge - 1 - depth;
        const int from = side.rows ? x0_ : y0_, to = side.rows ? x1_ : y1_;
        double sum = 0;
        for (int i = from; i <= to; ++i) {
            const int x = side.rows ? i : at, y = side.rows ? at : i;
            const std::uint8_t *p =
                image_.rgb.data() + (static_cast<std::size_t>(y) * image_.width + x) * 3;
            sum += (p[0] + p[1] + p[2]) / 3.0;
        }
        return sum / std::max(1, to - from + 1);
    }

    // The share of pixels along the side that are the same in the lines `one` and `other`
    // deep inside the edge (outside it when negative).
    double sameShare(const EdgeSide &side, int one, int other) const
    {
        const auto line = [&](int depth) {
            return side.outward < 0 ? side.edge + depth : side.edge - 1 - depth;
        };
        const int from = side.rows ? x0_ : y0_, to = side.rows ? x1_ : y1_;
        int same = 0;
        for (int i = from; i <= to; ++i) {
            const auto pixel = [&](int at) {
                const int x = side.rows ? i : at, y = side.rows ? at : i;
                return image_.rgb.data() + (static_cast<std::size_t>(y) * image_.width + x) * 3;
            };
            same += std::equal(pixel(line(one)), pixel(line(one)) + 3, pixel(line(other)));
        }
        return static_cast<double>(same) / std::max(1, to - from + 1);
    }

    // The share of pixels along the side, in the line `depth` inside the edge, that are the
    // same as the next one along it.
    double sameAlong(const EdgeSide &side, int depth) const
    {
        const int line = side.outward < 0 ? side.edge + depth : side.edge - 1 - depth;
        const int from = side.rows ? x0_ : y0_, to = side.rows ? x1_ : y1_;
        const auto pixel = [&](int i) {
            const int x = side.rows ? i : line, y = side.rows ? line : i;
            return image_.rgb.data() + (static_cast<std::size_t>(y) * image_.width + x) * 3;
        };
        int same = 0;
        for (int i = from; i < to; ++i)
            same += std::equal(pixel(i), pixel(i) + 3, pixel(i + 1));
        return static_cast<double>(same) / std::max(1, to - from);
    }

    // Whether the line of pixels `depth` inside the edge (outside it when negative) lies in
    // the image.
    bool lineInImage(const EdgeSide &side, int depth) const
    {
        const int at = side.outward < 0 ? side.edge + depth : side.edge - 1 - depth;
        return at >= 0 && at < (side.rows ? image_.height : image_.width);
    }

    bool stepsAt(const EdgeSide &side, int offset, int threshold) const
    {
        return stepAt(side, offset, threshold).share >= params_.stepsAlong;
    }

    // How many lines inside the edge its brightness steps, where the edge steps in colour but
    // hardly in brightness and the band between is a mix of the colours on either side: JPEG
    // keeps colour at half resolution, brightness at full, and smears colour's edges outward.
    // A frame as bright as the backdrop is a line of its own colour. 0 for no such band.
    int colourSmear(const EdgeSide &side) const
    {
        const double atEdge = stepAt(side, 0, params_.stepThreshold).brightness;
        if (atEdge >= params_.faintestStep)
            return 0;
        for (int d = 1; d <= 2; ++d) {
            const double inside = stepAt(side, -d, params_.stepThreshold).brightness;
            if (inside < params_.faintestStep || inside < params_.colourOnly * atEdge)
                continue;
            const std::array<double, 3> band = colourOf(side, 0, d - 1);
            const std::array<double, 3> beyond = colourOf(side, -2, -1);
            const std::array<double, 3> within = colourOf(side, d, d);
            // Or one line with the colour of the line inside it and the brightness of what
            // lies beyond.
            const bool sampleShared = d == 1 && OneColourSample(band, within, beyond, params_);
            return FromMixOf(band, beyond, within) < params_.stepThreshold || sampleShared ? d : 0;
        }
        return 0;
    }

    // How deep a band of the colour inside the edge `across` the box lies outside the edge of
    // `side`, ending on a step along the whole side, with colours unlike it inside both
    // bands: the frame's outer edge, past the edge found on `side`. 0 for none.
    int frameOutside(const EdgeSide &side, const EdgeSide &across, int deepest, int threshold) const
    {
        // Brightness held sharper than colour, as JPEG holds it.
        const auto apart = [](const std::array<double, 3> &a, const std::array<double, 3> &b) {
            return std::max(std::abs(Luma(a) - Luma(b)), ChromaApart(a, b));
        };
        for (int d = 1; d <= deepest; ++d) {
            if (!lineInImage(side, -d - 1) || !stepsAt(side, d, threshold))
                continue;
            const std::array<double, 3> frame = colourOf(across, 0, d - 1);
            double band = 0;
            for (int k = 1; k <= d; ++k)
                band = std::max(band, k < d && stepsAt(side, k, threshold)
                                          ? params_.stepThreshold
                                          : apart(colourOf(side, -k, -k), frame));
            const double unlike =
                std::clamp(params_.ownColour * band, static_cast<double>(params_.faintestStep),
                           static_cast<double>(params_.stepThreshold));
            const bool own = band < params_.stepThreshold &&
                             apart(colourOf(side, 0, 0), frame) >= unlike &&
                             apart(colourOf(across, d, d), frame) >= unlike &&
                             apart(colourOf(side, -d - 1, -d - 1), frame) >= unlike;
            return own ? d : 0;
        }
        return 0;
    }

    // Whether the line just outside the edge has the colour of the line just inside it and
    // the brightness of what lies beyond: the edge's colour smeared outward. Smoothed as it is
    // drawn back to full size, a colour sample reaches a second line a little, so what lies
    // beyond is taken past that one.
    bool smearedOutside(const EdgeSide &side) const
    {
        return stepAt(side, 1, params_.stepThreshold).brightness < params_.faintestStep &&
               stepAt(side, 0, params_.stepThreshold).brightness >= params_.faintestStep &&
               OneColourSample(colourOf(side, -1, -1), colourOf(side, 0, 0), colourOf(side, -4, -3),
                               params_);
    }

    // Whether a line runs close outside the edge; past an edge where colour smears, only a
    // step in brightness is one.
    bool lineClose(const EdgeSide &side, int threshold, bool smeared) const
    {
        for (int d = 1; d <= params_.nearLine; ++d) {
            const StepStrength step = stepAt(side, d, threshold);
            if (smeared ? step.brightness >= threshold : step.share >= params_.stepsAlong)
                return true;
        }
        return false;
    }

private:
    const Rgb8Image &image_;
    PixelRect box_;
    const BoxEdgeParams &params_;
    int x0_ = 0, x1_ = 0, y0_ = 0, y1_ = 0;
};

// Whether each strong step inside the edge of `one` side has its like inside the `other`:
// steps within a pixel of the same depth, at least half as strong together (JPEG spreads a
// step over a pixel or two, unlike on each side).
bool Alike(const std::vector<double> &one, const std::vector<double> &other,
           const BoxEdgeParams &params)
{
    const int deepest = static_cast<int>(one.size()) - 1;
    for (int d = 1; d <= deepest; ++d) {
        if (one[d] < params.partOfEdge * one[0] || one[d] < params.faintestStep)
            continue;
        double near = 0;
        for (int e = std::max(1, d - 1); e <= std::min(deepest, d + 1); ++e)
            near += other[e];
        if (near < params.partOfEdge * one[d])
            return false;
    }
    return true;
}

// How deep inside the edge, up to `depth`, the innermost step lies that is not faint beside
// the others there; 0 for none.
int InnermostStep(const std::vector<double> &profile, int depth, const BoxEdgeParams &params)
{
    const auto end = profile.begin() + std::min<int>(depth, static_cast<int>(profile.size()) - 1);
    const double strongest = *std::max_element(profile.begin() + 1, end + 1);
    for (int d = static_cast<int>(end - profile.begin()); d >= 1; --d)
        if (profile[d] >= params.faintestStep && profile[d] >= params.partOfBevel * strongest)
            return d;
    return 0;
}

// A bevel's lit and shaded bands step unlike against the frame, and the shaded band may
// step hardly at all where it is as dark as the frame; but both step into the face as deep
// inside the edge, give or take a pixel, at most a pixel past the bands `depth` deep.
bool BevelAlike(const std::vector<double> &one, const std::vector<double> &other, int depth,
                const BoxEdgeParams &params)
{
    return std::abs(InnermostStep(one, depth + 1, params) -
                    InnermostStep(other, depth + 1, params)) <= 1;
}

// The first depth inside the box's edge, up to `deepest`, at which its four sides show one
// face, and that face's brightness; depth 0 for none.
struct Face
{
    int depth = 0;
    double brightness = 0;
};
Face OneFace(const EdgeCheck &check, const std::array<EdgeSide, 4> &sides, int deepest,
             const BoxEdgeParams &params)
{
    for (int depth = 1; depth <= deepest; ++depth) {
        std::array<double, 4> sideFace{};
        for (int i = 0; i < 4; ++i)
            sideFace[i] = check.brightnessInside(sides[i], depth);
        const auto [lowest, highest] = std::minmax_element(sideFace.begin(), sideFace.end());
        if (*highest - *lowest < params.bevelContrast)
            return {depth, (sideFace[0] + sideFace[1] + sideFace[2] + sideFace[3]) / 4};
    }
    return {};
}

// How far each side's line `depth` inside the edge is lighter than the face.
std::array<double, 4> LighterThan(const Face &face, const EdgeCheck &check,
                                  const std::array<EdgeSide, 4> &sides, int depth)
{
    std::array<double, 4> lighter{};
    for (int i = 0; i < 4; ++i)
        lighter[i] = check.brightnessInside(sides[i], depth) - face.brightness;
    return lighter;
}

// How deep a bevel's bands reach inside the box's edge; 0 for a box with no bevel. Past its
// bands a bevelled box shows one face on all four sides, and before it a band lighter than
// that face above and on the left and darker below and on the right. A shadow cast below and
// right, taken in with the face, darkens two sides but lights none.
int BevelDepth(const EdgeCheck &check, const std::array<EdgeSide, 4> &sides, int deepest,
               const BoxEdgeParams &params)
{
    const Face face = OneFace(check, sides, deepest, params);
    const double contrast = params.bevelContrast;
    for (int d = 0; d < face.depth; ++d) {
        const std::array<double, 4> lit = LighterThan(face, check, sides, d);
        if (lit[0] >= contrast && lit[2] >= contrast && -lit[1] >= contrast && -lit[3] >= contrast)
            return face.depth;
    }
    return 0;
}

// Whether a band lighter than the face lies inside the top and left edges, as deep on both,
// with the face itself reaching the bottom and right edges and something darker beyond them:
// a bevel whose shaded band is as dark as the backdrop may lie past the edge found there. A
// backdrop lighter than the face would show it.
bool LitWithoutShade(const EdgeCheck &check, const std::array<EdgeSide, 4> &sides, int deepest,
                     const BoxEdgeParams &params)
{
    const Face face = OneFace(check, sides, deepest, params);
    const double contrast = params.bevelContrast;
    const auto darkBeyond = [&](int side) {
        return check.lineInImage(sides[side], -1) &&
               check.brightnessInside(sides[side], -1) <= face.brightness - contrast;
    };
    bool lit = face.depth > 0 && darkBeyond(1) && darkBeyond(3), shaded = false;
    for (int d = 0; d < face.depth; ++d) {
        const std::array<double, 4> apart = LighterThan(face, check, sides, d);
        lit = lit && apart[0] >= contrast && apart[2] >= contrast;
        shaded = shaded || std::abs(apart[1]) > params.faceAlike ||
                 std::abs(apart[3]) > params.faceAlike;
    }
    return lit && !shaded;
}

// Whether the band just inside the edge on `one` side lies deeper inside the edge on the
// `other`, past bands that lie just outside the edge on `one`: two sides drawn alike (the top
// and left of a bevel, or its shaded bottom and right) whose edges lie on different lines, on
// `other` the box's outer line and on `one` the band inside it.
// Gives how much deeper, 0 for not.
int BandDeeperOn(const EdgeCheck &check, const EdgeSide &one, const EdgeSide &other, int deepest,
                 const BoxEdgeParams &params)
{
    const auto like = [&](double a, double b) { return std::abs(a - b) < params.bevelContrast; };
    const double band = check.brightnessInside(one, 0);
    int deeper = 0;
    while (deeper <= deepest && !like(check.brightnessInside(other, deeper), band))
        ++deeper;
    if (deeper == 0 || deeper > deepest || !check.lineInImage(one, -deeper))
        return 0;
    for (int d = 0; d < deeper; ++d)
        if (!like(check.brightnessInside(other, d), check.brightnessInside(one, d - deeper)))
            return 0;
    return deeper;
}

// How deep a bevel's lit band lies outside the top and left edges: inside the bottom and right
// edges a shaded band darker than the face, and outside the top and left a band as deep,
// lighter than the face, of one colour, ending on a step along the whole side. 0 for none.
int LitBandOutside(const EdgeCheck &check, const std::array<EdgeSide, 4> &sides, int deepest,
                   const BoxEdgeParams &params)
{
    constexpr int kTop = 0, kBottom = 1, kLeft = 2, kRight = 3;
    const auto brightness = [&](int side, int depth) {
        return check.brightnessInside(sides[side], depth);
    };
    const double contrast = params.bevelContrast;
    for (int depth = 1; depth < deepest; ++depth) {
        const std::array<double, 4> faceAt = {brightness(kTop, 0), brightness(kLeft, 0),
                                              brightness(kBottom, depth),
                                              brightness(kRight, depth)};
        const auto [lowest, highest] = std::minmax_element(faceAt.begin(), faceAt.end());
        if (*highest - *lowest >= contrast)
            continue;
        const double face = (faceAt[0] + faceAt[1] + faceAt[2] + faceAt[3]) / 4;
        bool bevel = true;
        for (int d = 0; d < depth && bevel; ++d)
            bevel = face - brightness(kBottom, d) >= contrast &&
                    face - brightness(kRight, d) >= contrast;
        for (const int side : {kTop, kLeft}) {
            if (!bevel || !check.lineInImage(sides[side], -depth - 1))
                return 0;
            const double band = brightness(side, -1);
            for (int d = 1; d <= depth && bevel; ++d)
                bevel = brightness(side, -d) - face >= contrast &&
                        std::abs(brightness(side, -d) - band) < contrast;
            bevel = bevel && check.stepsAt(sides[side], depth, params.faintestStep);
        }
        return bevel ? depth : 0;
    }
    return 0;
}

// How far outside each edge (top, bottom, left, right) a bevelled box's outer line lies where
// it steps too little against the backdrop for the outline to follow it: a lit band outside
// the top and left edges as deep as the shaded band inside the bottom and right ones, or on
// one of two sides drawn alike (top and left, bottom and right) the other's band repeated
// outside the edge, each ending on a step along the whole side. Only a picture drawn small
// and doubled is trusted with it: it draws every band in whole pairs of lines, where in others
// the ring JPEG or smoothing leaves outside an edge looks like a band as well.
std::array<int, 4> FaintOuterLines(const EdgeCheck &check, const std::array<EdgeSide, 4> &sides,
                                   int deepest, const BoxEdgeParams &params)
{
    const auto doubled = [&](int side, int depth) {
        bool pairs = depth % 2 == 0;
        for (int d = 1; d < depth && pairs; d += 2)
            pairs = check.sameShare(sides[side], -d, -d - 1) >= params.doubledShare;
        return pairs;
    };
    std::array<int, 4> out{};
    if (const int lit = LitBandOutside(check, sides, deepest, params);
        lit > 0 && doubled(0, lit) && doubled(2, lit)) {
        out[0] = out[2] = lit;
        return out;
    }
    for (const auto &[rows, columns] : {std::pair{0, 2}, std::pair{1, 3}})
        for (const auto &[one, other] : {std::pair{rows, columns}, std::pair{columns, rows}}) {
            const int deeper = BandDeeperOn(check, sides[one], sides[other], deepest, params);
            if (deeper > 0 && doubled(one, deeper) &&
                check.stepsAt(sides[one], deeper, params.faintestStep)) {
                out[one] = deeper;
                break;
            }
        }
    return out;
}

} // namespace

std::optional<PixelRect> EdgeBeyondDoubt(const Rgb8Image &image, const BoxEdge &found,
                                         const PixelRect &letters, int deepest,
                                         const BoxEdgeParams &params)
{
    PixelRect box = found.rect;
    if (box.width < 4 || box.height < 4)
        return std::nullopt;
    const auto sidesOf = [](const PixelRect &b) {
        return std::array<EdgeSide, 4>{EdgeSide{b.top, -1, true}, EdgeSide{b.bottom() + 1, 1, true},
                                       EdgeSide{b.left, -1, false},
                                       EdgeSide{b.right() + 1, 1, false}};
    };
    const auto thresholdAt = [&](const EdgeCheck &check, const EdgeSide &side) {
        return std::max(
            params.faintestStep,
            static_cast<int>(params.partOfEdge * check.stepAt(side, 0, params.stepThreshold).mean));
    };
    {
        // A step just outside the edge on every side: the frame's own outer edge, one pixel
        // further out than the outline led to.
        const EdgeCheck check(image, box, params);
        bool allOutside = true;
        for (const EdgeSide &side : sidesOf(box))
            allOutside = allOutside && check.stepsAt(side, 1, thresholdAt(check, side));
        if (allOutside)
            box = Grown(box, 1, image.width, image.height);
    }
    {
        // A frame drawn in a colour of its own whose edge was found inside it on some sides:
        // there the frame's band lies outside the edge, as deep as inside the edge across the
        // box, and no further out than the outline's step.
        const EdgeCheck check(image, box, params);
        const std::array<EdgeSide, 4> sides = sidesOf(box);
        const PixelRect &o = found.outline;
        const std::array<EdgeSide, 4> outline =
            sidesOf({o.left + 1, o.top + 1, o.width - 1, o.height - 1});
        std::array<int, 4> out{};
        for (int i = 0; i < 4; ++i) {
            const int most = (outline[i].edge - sides[i].edge) * sides[i].outward;
            out[i] = check.frameOutside(sides[i], sides[i ^ 1], std::min(deepest, most),
                                        thresholdAt(check, sides[i]));
        }
        for (int i = 0; i < 4; i += 2)
            if (out[i] > 0 && out[i + 1] > 0)
                out[i] = out[i + 1] = 0;
        box = {box.left - out[2], box.top - out[0], box.width + out[2] + out[3],
               box.height + out[0] + out[1]};
    }
    // Each edge where brightness places it, past the band a smear of colour adds.
    std::array<int, 4> smear{};
    {
        const EdgeCheck check(image, box, params);
        const std::array<EdgeSide, 4> sides = sidesOf(box);
        for (int i = 0; i < 4; ++i)
            smear[i] = check.colourSmear(sides[i]);
        box = {box.left + smear[2], box.top + smear[0], box.width - smear[2] - smear[3],
               box.height - smear[0] - smear[1]};
    }
    if (found.shadow == std::array<int, 4>{}) {
        const std::array<int, 4> out =
            FaintOuterLines(EdgeCheck(image, box, params), sidesOf(box), deepest, params);
        box = {box.left - out[2], box.top - out[0], box.width + out[2] + out[3],
               box.height + out[0] + out[1]};
    }
    const EdgeCheck check(image, box, params);
    const std::array<EdgeSide, 4> sides = sidesOf(box);
    std::vector<double> profile[4];
    for (int i = 0; i < 4; ++i) {
        profile[i] = check.stepProfile(sides[i], found.shadow[i], deepest);
        const int threshold = thresholdAt(check, sides[i]);
        if (check.lineClose(sides[i], threshold, smear[i] > 0 || check.smearedOutside(sides[i])) ||
            check.runsPastCorners(sides[i], threshold))
            return std::nullopt;
    }
    if (LitWithoutShade(check, sides, deepest, params))
        return std::nullopt;
    // Letters set close inside a low box step within a frame's depth of its edge, and rarely
    // as far from the top edge as from the bottom one: from as deep as they lie inside the
    // nearer of two opposite edges on, the steps inside either are theirs, no frame's to be
    // matched across. Letters touching the frame leave all to it. Only a frame drawn in one colour
    // all round is trusted with it: in a JPEG picture a shadow the outline took in may differ from
    // the other sides by no more than the letters.
    bool solid = true;
    for (const EdgeSide &side : sides)
        solid = solid && check.sameAlong(side, 0) >= params.solidShare;
    const int rowsToLetters = std::min(letters.top - box.top, box.bottom() - letters.bottom());
    const int columnsToLetters = std::min(letters.left - box.left, box.right() - letters.right());
    const auto frameSteps = [&](std::vector<double> steps, int side, int from) {
        const int toLetters = side < 2 ? rowsToLetters : columnsToLetters;
        for (int d = 0; d < static_cast<int>(steps.size()) && solid; ++d)
            if (from + d >= std::max(toLetters, 2))
                steps[d] = 0;
        return steps;
    };
    // A frame is drawn alike on opposite sides: each strong step inside one edge (the frame's
    // inner edge, or a line's) has its like inside the other, give or take a pixel.
    const int bevel = BevelDepth(check, sides, deepest, params);
    const auto drawnAlike = [&](const std::vector<double>(&p)[4], const std::array<int, 4> &from) {
        const auto pairAlike = [&](int one, int other) {
            const std::vector<double> a = frameSteps(p[one], one, from[one]);
            const std::vector<double> b = frameSteps(p[other], other, from[other]);
            return (Alike(a, b, params) && Alike(b, a, params)) ||
                   (bevel > 0 && BevelAlike(p[one], p[other], bevel, params));
        };
        return pairAlike(0, 1) && pairAlike(2, 3);
    };
    // A dark band past the face on two sides that meet at a corner may be a shadow cast on the
    // backdrop, no part of the button, or the button's own bevel, part of it: which one, the
    // steps do not tell, and a rectangle a few pixels off is wrong.
    if (found.shadow != std::array<int, 4>{})
        return std::nullopt;
    // The same for a band the outline took in with the face: the shadow a button casts below
    // and right of it, away from the light screens take from the top left. It shows as a step
    // as deep inside the bottom and right edges with a band outside it in a shade of the
    // backdrop (a shadow darkens what it falls on), clearly unlike a shade of the band across
    // the box: a frame is drawn alike on every side, and a bevel's dark side is a shade of
    // the face, as its lit side is.
    constexpr int kBottom = 1, kRight = 3;
    for (int depth = 2; depth <= deepest; ++depth) {
        const auto cast = [&](int side) {
            if (profile[side][depth] < params.faintShadowStep)
                return false;
            const std::array<double, 3> band = check.colourOf(sides[side], 0, depth - 1);
            return params.shadeApart * FromShadeOf(band, check.colourOf(sides[side], -2, -1)) <
                   FromShadeOf(band, check.colourOf(sides[side ^ 1], 0, depth - 1));
        };
        if (cast(kBottom) && cast(kRight))
            return std::nullopt;
    }
    for (const auto &[rows, columns] : {std::pair{0, 2}, std::pair{1, 3}})
        if (BandDeeperOn(check, sides[rows], sides[columns], deepest, params) > 0 ||
            BandDeeperOn(check, sides[columns], sides[rows], deepest, params) > 0)
            return std::nullopt;
    if (drawnAlike(profile, found.shadow))
        return box;
    // Or alike but for a dark band the outline took in with the face, past the face's edge as
    // far on two sides that meet at a corner: in doubt as above.
    for (const auto &[rows, columns] : kCorners)
        for (int depth = 2; depth <= static_cast<int>(params.deepestShadow); ++depth) {
            std::vector<double> shifted[4] = {profile[0], profile[1], profile[2], profile[3]};
            std::array<int, 4> from = found.shadow;
            bool faceEdge = true;
            for (const int i : {rows, columns}) {
                shifted[i] = check.stepProfile(sides[i], depth, deepest);
                from[i] = depth;
                faceEdge = faceEdge &&
                           shifted[i][0] >= std::max<double>(params.faintestStep,
                                                             params.partOfEdge * profile[i][0]);
            }
            if (faceEdge && drawnAlike(shifted, from))
                return std::nullopt;
        }
    return std::nullopt;
}

} // namespace menumaker::detect
