#include "detect/components.h"

#include <algorithm>
#include <cstdlib>

namespace menumaker::detect {

Components ConnectedComponents(const std::vector<std::uint8_t> &mask, int width, int height)
{
    Components result;
    result.labels.assign(mask.size(), 0);
    std::vector<int> stack;
    for (int start = 0; start < width * height; ++start) {
        if (!mask[start] || result.labels[start])
            continue;
        const int label = static_cast<int>(result.list.size()) + 1;
        int left = start % width, right = left, top = start / width, bottom = top, pixels = 0;
        result.labels[start] = label;
        stack.push_back(start);
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            const int x = at % width;
            const int y = at / width;
            ++pixels;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height)
                        continue;
                    const int next = ny * width + nx;
                    if (mask[next] && !result.labels[next]) {
                        result.labels[next] = label;
                        stack.push_back(next);
                    }
                }
            }
        }
        result.list.push_back({{left, top, right - left + 1, bottom - top + 1}, pixels});
    }
    return result;
}

std::optional<RectangleOutline> FindRectangleOutline(const Components &components, int index,
                                                     int width, const OutlineParams &params)
{
    const int leastWidth = params.leastWidth, leastHeight = params.leastHeight;
    const int roundedCorner = params.roundedCorner;
    const Component &component = components.list[static_cast<std::size_t>(index)];
    const PixelRect &box = component.box;
    if (box.width < leastWidth || box.height < leastHeight)
        return std::nullopt;
    const int label = index + 1;
    const auto isOurs = [&](int x, int y) {
        return components.labels[static_cast<std::size_t>(box.top + y) * width + box.left + x] ==
               label;
    };
    // The longest straight run along each row and column, over gaps of one pixel.
    const auto longestRun = [](int length, auto set) {
        int longest = 0, run = 0, gap = 2;
        for (int i = 0; i < length; ++i) {
            if (set(i)) {
                run = gap <= 1 ? run + gap + 1 : 1;
                gap = 0;
                longest = std::max(longest, run);
            } else {
                ++gap;
            }
        }
        return longest;
    };
    // Nearly all along, or all but the corners where a rounded box bends away: on a side
    // long enough that its corners leave most of it straight.
    const auto runsAlong = [roundedCorner](int run, int length) {
        return run * 10 >= length * 8 || (length > 4 * roundedCorner && run * 10 >= length * 6 &&
                                          run >= length - 2 * roundedCorner);
    };
    std::vector<bool> fullRow(static_cast<std::size_t>(box.height));
    std::vector<bool> fullColumn(static_cast<std::size_t>(box.width));
    for (int y = 0; y < box.height; ++y)
        fullRow[static_cast<std::size_t>(y)] =
            runsAlong(longestRun(box.width, [&](int x) { return isOurs(x, y); }), box.width);
    for (int x = 0; x < box.width; ++x)
        fullColumn[static_cast<std::size_t>(x)] =
            runsAlong(longestRun(box.height, [&](int y) { return isOurs(x, y); }), box.height);

    // The sides: the outermost rows and columns the component runs straight nearly all along,
    // and how deep the band of such rows goes. Specks of noise that touch it widen its
    // bounding box but fill no such row; the curves of letters make no such run.
    struct Side
    {
        int outer = -1;
        int inner = -1;
    };
    const auto sideOf = [&params](const std::vector<bool> &full, bool fromEnd) {
        const int size = static_cast<int>(full.size());
        Side side;
        for (int i = 0; i < size; ++i) {
            const int at = fromEnd ? size - 1 - i : i;
            if (!full[static_cast<std::size_t>(at)])
                continue;
            if (side.outer < 0)
                side.outer = at;
            // A frame's outer and inner edge may join in places: both are its band.
            if (std::abs(at - side.outer) > params.frameBand)
                break;
            side.inner = at;
        }
        return side;
    };
    const Side top = sideOf(fullRow, false), bottom = sideOf(fullRow, true);
    const Side left = sideOf(fullColumn, false), right = sideOf(fullColumn, true);
    if (top.outer < 0 || left.outer < 0 || bottom.outer - top.outer + 1 < leastHeight ||
        right.outer - left.outer + 1 < leastWidth)
        return std::nullopt;
    // A box's sides are its outline's own edges, give or take a speck; a letter's straight
    // strokes (the stem of a B) may lie anywhere within it.
    const int depth = params.sideDepth;
    if (top.outer > depth || left.outer > depth || bottom.outer < box.height - 1 - depth ||
        right.outer < box.width - 1 - depth)
        return std::nullopt;
    RectangleOutline outline;
    outline.sides = {box.left + left.outer, box.top + top.outer, right.outer - left.outer + 1,
                     bottom.outer - top.outer + 1};
    // Inside the bands, clear of the ragged inner rim they have in JPEG pictures. A frame
    // leaves it mostly free; a blot of marks does not. What is there is text drawn close
    // enough to touch the frame.
    const int rim = params.raggedRim;
    const int x0 = left.inner + rim, x1 = right.inner - rim;
    const int y0 = top.inner + rim, y1 = bottom.inner - rim;
    if (x1 - x0 < 2 || y1 - y0 < 2)
        return std::nullopt;
    int inMiddle = 0;
    int cl = x1, ct = y1, cr = x0, cb = y0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (isOurs(x, y)) {
                ++inMiddle;
                cl = std::min(cl, x);
                cr = std::max(cr, x);
                ct = std::min(ct, y);
                cb = std::max(cb, y);
            }
    if (inMiddle * 10 > (x1 - x0 + 1) * (y1 - y0 + 1) * 4)
        return std::nullopt;
    if (inMiddle > 0)
        outline.touching = PixelRect{box.left + cl, box.top + ct, cr - cl + 1, cb - ct + 1};
    return outline;
}

} // namespace menumaker::detect
