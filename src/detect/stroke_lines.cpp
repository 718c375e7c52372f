#include "detect/stroke_lines.h"

#include "detect/components.h"
#include "detect/stroke_mask.h"
#include "detect/text_lines.h"

#include <algorithm>
#include <cstdlib>

namespace menumaker::detect {
namespace {

struct Stroke
{
    PixelRect box;
    InkColour ink{};
    int pixels = 0;
    int label = 0; // its component's in the mask's labels
};

bool LetterShaped(const PixelRect &box)
{
    return box.height <= 100 && box.width <= 260 && !(box.height <= 2 && box.width >= 8) &&
           !(box.width <= 2 && box.height >= 24);
}

// The letter-shaped strokes of a mask, and where the others lie.
struct Strokes
{
    std::vector<Stroke> letters;
    Components components;
    std::vector<bool> other; // for each component, whether it is no letter
};

Strokes StrokesOf(const Rgb8Image &image, const std::vector<std::uint8_t> &mask, bool bright,
                  const OutlineParams &outlines)
{
    Strokes found{{}, ConnectedComponents(mask, image.width, image.height), {}};
    const Components &components = found.components;
    std::vector<Stroke> &strokes = found.letters;
    found.other.assign(components.list.size(), false);
    for (int i = 0; i < static_cast<int>(components.list.size()); ++i) {
        const Component &component = components.list[static_cast<std::size_t>(i)];
        if (!LetterShaped(component.box) ||
            FindRectangleOutline(components, i, image.width, outlines)) {
            found.other[static_cast<std::size_t>(i)] = true;
            continue;
        }
        Stroke stroke{component.box, {}, component.pixels, i + 1};
        // A stroke's rim is a blend of its ink and what is around it, and a narrow gap of the
        // backdrop between two strokes may stand out as one: its colour is that of its
        // stronger half, the brighter one of a bright stroke, the darker of a dark one.
        std::vector<std::pair<int, std::size_t>> pixels; // brightness, where
        for (int y = component.box.top; y <= component.box.bottom(); ++y)
            for (int x = component.box.left; x <= component.box.right(); ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * image.width + x;
                if (components.labels[at] != i + 1)
                    continue;
                const std::uint8_t *p = image.rgb.data() + at * 3;
                const int luma = (299 * p[0] + 587 * p[1] + 114 * p[2]) / 1000;
                pixels.emplace_back(bright ? -luma : luma, at);
            }
        const auto stronger = pixels.begin() + static_cast<std::ptrdiff_t>((pixels.size() + 1) / 2);
        std::nth_element(pixels.begin(), stronger - 1, pixels.end());
        std::array<long, 3> sum{};
        for (auto pixel = pixels.begin(); pixel != stronger; ++pixel)
            for (int c = 0; c < 3; ++c)
                sum[c] += image.rgb[pixel->second * 3 + c];
        const auto counted = std::max<long>(1, stronger - pixels.begin());
        for (int c = 0; c < 3; ++c)
            stroke.ink[c] = static_cast<int>(sum[c] / counted);
        strokes.push_back(stroke);
    }
    return found;
}

// Whether a stroke that is no letter touches the line's box within `reach` of its ends: a
// letter at its end may have joined it. And whether a stroke not of the line lies on the pixel
// around the box or just past its ends, within `reach`: the last letter may be cut in two. Only
// pixels of the letters' own colour, `ink`, count: a piece of a letter has them, the texture's
// strokes around a line do not.
bool TouchesOther(const Rgb8Image &image, const Strokes &strokes, const std::vector<int> &line,
                  const PixelRect &box, int reach, const InkColour &ink, int sameInk)
{
    const int width = image.width;
    std::vector<int> own;
    for (int i : line)
        own.push_back(strokes.letters[static_cast<std::size_t>(i)].label);
    const PixelRect around = Grown(box, 1, image.width, image.height);
    const int from = std::max(0, around.left - reach);
    const int to = std::min(width - 1, around.right() + reach);
    for (int y = around.top; y <= around.bottom(); ++y)
        for (int x = from; x <= to; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * width + x;
            const int label = strokes.components.labels[at];
            if (label == 0)
                continue;
            const std::uint8_t *pixel = image.rgb.data() + at * 3;
            if (ColourApart(ink, {pixel[0], pixel[1], pixel[2]}) > sameInk)
                continue;
            // A letter joined to a long stroke drops out of its line; the line's box stays
            // as it is unless that letter is one of its ends.
            const bool nearEnd = x < box.left + reach || x > box.right() - reach;
            if (strokes.other[static_cast<std::size_t>(label - 1)]
                    ? nearEnd
                    : !box.contains(x, y) && std::find(own.begin(), own.end(), label) == own.end())
                return true;
        }
    return false;
}

} // namespace

std::vector<StrokeLine> FindStrokeLines(const Rgb8Image &image, const Params &all,
                                        std::stop_token stop)
{
    const StrokeParams &params = all.strokes;
    const StrokeMasks masks = FindStrokes(image, params.radius, params.leastStroke);
    std::vector<StrokeLine> lines;
    for (const std::vector<std::uint8_t> *mask : {&masks.bright, &masks.dark}) {
        if (stop.stop_requested())
            return {};
        const Strokes found = StrokesOf(image, *mask, mask == &masks.bright, all.outlines);
        const std::vector<Stroke> &strokes = found.letters;
        std::vector<PixelRect> boxes;
        for (const Stroke &stroke : strokes)
            boxes.push_back(stroke.box);
        const auto sameInk = [&](int a, int b) {
            return ColourApart(strokes[static_cast<std::size_t>(a)].ink,
                               strokes[static_cast<std::size_t>(b)].ink) <= params.sameInk;
        };
        // Letters side by side are of about one height; a corner of the texture beside them
        // rarely is. Dots and accents join their line afterwards: small marks of its colour
        // over it, reaching a sixth of its height above or below it at most.
        const auto letterBeside = [&](int a, int b) {
            const int taller = std::max(boxes[a].height, boxes[b].height);
            const int shorter = std::min(boxes[a].height, boxes[b].height);
            return sameInk(a, b) && shorter * 2 >= taller;
        };
        for (GroupedLine &line : GroupIntoLines(boxes, all.lines, letterBeside)) {
            // A caption's line holds a few letters of its height: wider than high.
            int tall = 0;
            for (int i : line.pieces)
                tall += boxes[static_cast<std::size_t>(i)].height * 2 >= line.box.height ? 1 : 0;
            if (tall < 2 || line.box.width * 2 < line.box.height * 3 || line.box.height < 6 ||
                line.box.height > 100)
                continue;
            for (int i = 0; i < static_cast<int>(strokes.size()); ++i) {
                const PixelRect &mark = boxes[static_cast<std::size_t>(i)];
                const int reach = line.box.height / 6 + 1;
                if (mark.height * 3 <= line.box.height && mark.left >= line.box.left &&
                    mark.right() <= line.box.right() && mark.top >= line.box.top - reach &&
                    mark.bottom() <= line.box.bottom() + reach && sameInk(i, line.pieces.front()) &&
                    std::find(line.pieces.begin(), line.pieces.end(), i) == line.pieces.end()) {
                    line.box = Union(line.box, mark);
                    line.pieces.push_back(i);
                }
            }
            const PixelRect &box = line.box;
            std::array<long, 3> sum{};
            long pixels = 0;
            for (int i : line.pieces) {
                const Stroke &stroke = strokes[static_cast<std::size_t>(i)];
                for (int c = 0; c < 3; ++c)
                    sum[c] += static_cast<long>(stroke.ink[c]) * stroke.pixels;
                pixels += stroke.pixels;
            }
            // A stroke far taller than the line's others is a letter joined to something
            // beside it, and a letter joined to a long stroke is no piece of the line: where
            // the line ends is in doubt.
            std::vector<int> heights;
            for (int i : line.pieces)
                heights.push_back(boxes[static_cast<std::size_t>(i)].height);
            std::sort(heights.begin(), heights.end());
            const int usual = heights[heights.size() / 2];
            StrokeLine result{box, {}, true};
            for (int c = 0; c < 3; ++c)
                result.ink[c] = static_cast<int>(sum[c] / std::max(1L, pixels));
            result.clearEnds = heights.back() * 10 <= usual * params.tallestLetter &&
                               !TouchesOther(image, found, line.pieces, box, box.height / 2,
                                             result.ink, params.sameInk);
            lines.push_back(result);
        }
    }
    return lines;
}

} // namespace menumaker::detect
