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

namespace {

// The outline of a box whose sides are the outermost rows and columns of `box`, drawn by the
// component labelled `label`.
std::optional<RectangleOutline> OutlineOn(const Components &components, int label,
                                          const PixelRect &box, int width,
                                          const OutlineParams &params)
{
    const int leastWidth = params.leastWidth, leastHeight = params.leastHeight;
    const int roundedCorner = params.roundedCorner;
    if (box.width < leastWidth || box.height < leastHeight)
        return std::nullopt;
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
    // long enough that its corners leave most of it straight. A low button's ends bend away
    // over much of its height: its outermost columns need only run along all but two corners,
    // but the stems of letters inside run as far, and only columns that run nearly all along
    // are the band of its frame.
    const auto runsAlong = [roundedCorner](int run, int length, bool end) {
        return run * 10 >= length * 8 ||
               ((end || length > 4 * roundedCorner) && run * 10 >= length * 6 &&
                run >= length - 2 * roundedCorner);
    };
    std::vector<bool> fullRow(static_cast<std::size_t>(box.height));
    std::vector<bool> fullColumn(static_cast<std::size_t>(box.width));
    std::vector<bool> endColumn(static_cast<std::size_t>(box.width));
    for (int y = 0; y < box.height; ++y)
        fullRow[static_cast<std::size_t>(y)] =
            runsAlong(longestRun(box.width, [&](int x) { return isOurs(x, y); }), box.width, false);
    for (int x = 0; x < box.width; ++x) {
        const int run = longestRun(box.height, [&](int y) { return isOurs(x, y); });
        fullColumn[static_cast<std::size_t>(x)] = runsAlong(run, box.height, false);
        endColumn[static_cast<std::size_t>(x)] = runsAlong(run, box.height, true);
    }

    // The sides: the outermost rows and columns the component runs straight nearly all along,
    // and how deep the band of such rows goes. Specks of noise that touch it widen its
    // bounding box but fill no such row; the curves of letters make no such run.
    struct Side
    {
        int outer = -1;
        int inner = -1;
    };
    const auto sideOf = [&params](const std::vector<bool> &outermost, const std::vector<bool> &full,
                                  bool fromEnd) {
        const int size = static_cast<int>(full.size());
        Side side;
        for (int i = 0; i < size; ++i) {
            const int at = fromEnd ? size - 1 - i : i;
            if (!(side.outer < 0 ? outermost : full)[static_cast<std::size_t>(at)])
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
    const Side top = sideOf(fullRow, fullRow, false), bottom = sideOf(fullRow, fullRow, true);
    const Side left = sideOf(endColumn, fullColumn, false);
    const Side right = sideOf(endColumn, fullColumn, true);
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
    // Bold letters on a dithered face fill much of the middle too, but a box leaves room
    // between its frame and its text: a row nearly clear above them and one below. A blot
    // runs up to its edge.
    const auto clearRow = [&](int y) {
        int ours = 0;
        for (int x = x0; x <= x1; ++x)
            ours += isOurs(x, y) ? 1 : 0;
        return ours * 10 <= x1 - x0 + 1;
    };
    bool clearAbove = false, clearBelow = false;
    for (int d = 1; d <= rim; ++d) {
        clearAbove = clearAbove || clearRow(top.inner + d);
        clearBelow = clearBelow || clearRow(bottom.inner - d);
    }
    const bool roomAround = clearAbove && clearBelow;
    if (inMiddle * 10 > (x1 - x0 + 1) * (y1 - y0 + 1) * 4 && !roomAround)
        return std::nullopt;
    if (inMiddle > 0)
        outline.touching = PixelRect{box.left + cl, box.top + ct, cr - cl + 1, cb - ct + 1};
    return outline;
}

// A straight run of a component's pixels along a row, over gaps of one pixel.
struct RowRun
{
    int y = 0;
    int from = 0;
    int to = 0;
};

std::vector<RowRun> LongRowRuns(const Components &components, int label, const PixelRect &box,
                                int width, int leastWidth)
{
    std::vector<RowRun> runs;
    for (int y = box.top; y <= box.bottom(); ++y) {
        int start = -1, last = -1;
        const auto close = [&] {
            if (start >= 0 && last - start + 1 >= leastWidth)
                runs.push_back({y, start, last});
        };
        for (int x = box.left; x <= box.right(); ++x) {
            if (components.labels[static_cast<std::size_t>(y) * width + x] != label)
                continue;
            if (start < 0 || x - last > 2) {
                close();
                start = x;
            }
            last = x;
        }
        close();
    }
    return runs;
}

} // namespace

std::optional<RectangleOutline> FindRectangleOutline(const Components &components, int index,
                                                     int width, const OutlineParams &params)
{
    return OutlineOn(components, index + 1, components.list[static_cast<std::size_t>(index)].box,
                     width, params);
}

std::vector<RectangleOutline> OutlinesAmongLines(const Components &components, int index, int width,
                                                 const OutlineParams &params)
{
    const int label = index + 1;
    const PixelRect &whole = components.list[static_cast<std::size_t>(index)].box;
    if (whole.width < params.leastWidth || whole.height < params.leastHeight)
        return {};
    // A box's top and bottom are runs of about one extent; its sides join them all along.
    const std::vector<RowRun> runs =
        LongRowRuns(components, label, whole, width, params.leastWidth);
    const auto sideAlong = [&](int x, int y0, int y1) {
        int ours = 0;
        for (int y = y0; y <= y1; ++y)
            for (int dx = -1; dx <= 1; ++dx) {
                const int at = std::clamp(x + dx, whole.left, whole.right());
                if (components.labels[static_cast<std::size_t>(y) * width + at] == label) {
                    ++ours;
                    break;
                }
            }
        return ours * 10 >= (y1 - y0 + 1) * 8;
    };
    std::vector<PixelRect> boxes;
    for (const RowRun &top : runs) {
        std::optional<PixelRect> tallest;
        for (const RowRun &bottom : runs) {
            const int height = bottom.y - top.y + 1;
            if (height < params.leastHeight || height > params.tallestBox ||
                std::abs(bottom.from - top.from) > params.sideDepth ||
                std::abs(bottom.to - top.to) > params.sideDepth)
                continue;
            const int left = std::min(top.from, bottom.from), right = std::max(top.to, bottom.to);
            if (sideAlong(left, top.y, bottom.y) && sideAlong(right, top.y, bottom.y))
                tallest = PixelRect{left, top.y, right - left + 1, height};
        }
        if (tallest)
            boxes.push_back(*tallest);
    }
    // The rows inside a box's frame, or a band across its face, make boxes inside it; specks
    // beside a side may widen such a box a little past the outer one.
    const int slack = params.sideDepth;
    const auto holds = [slack](const PixelRect &outer, const PixelRect &inner) {
        return inner.left >= outer.left - slack && inner.top >= outer.top - slack &&
               inner.right() <= outer.right() + slack && inner.bottom() <= outer.bottom() + slack;
    };
    const auto area = [](const PixelRect &r) { return r.width * r.height; };
    std::vector<RectangleOutline> outlines;
    for (const PixelRect &box : boxes) {
        const bool within = std::any_of(boxes.begin(), boxes.end(), [&](const PixelRect &other) {
            const bool larger =
                area(other) > area(box) || (area(other) == area(box) && &other < &box);
            return !(other == box) && larger && holds(other, box);
        });
        if (within)
            continue;
        if (const auto outline = OutlineOn(components, label, box, width, params))
            outlines.push_back(*outline);
    }
    return outlines;
}

} // namespace menumaker::detect
