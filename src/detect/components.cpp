#include "detect/components.h"

#include <algorithm>

namespace menumaker::detect {
namespace {

constexpr int kLeastWidth = 16;
constexpr int kLeastHeight = 10;
constexpr int kSideDepth = 3;

} // namespace
} // namespace menumaker::detect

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

std::optional<PixelRect> RectangleOutline(const Components &components, int index, int width)
{
    const Component &component = components.list[static_cast<std::size_t>(index)];
    const PixelRect &box = component.box;
    if (box.width < kLeastWidth || box.height < kLeastHeight)
        return std::nullopt;
    const int label = index + 1;
    // The longest straight run along each row and column, over gaps of one pixel.
    std::vector<int> perRow(static_cast<std::size_t>(box.height), 0);
    std::vector<int> perColumn(static_cast<std::size_t>(box.width), 0);
    const auto isOurs = [&](int x, int y) {
        return components.labels[static_cast<std::size_t>(box.top + y) * width + box.left + x] ==
               label;
    };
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
    for (int y = 0; y < box.height; ++y)
        perRow[static_cast<std::size_t>(y)] =
            longestRun(box.width, [&](int x) { return isOurs(x, y); });
    for (int x = 0; x < box.width; ++x)
        perColumn[static_cast<std::size_t>(x)] =
            longestRun(box.height, [&](int y) { return isOurs(x, y); });
    // The sides: the outermost rows and columns the component runs straight nearly all along.
    // Specks of noise that touch it widen its bounding box but fill no such row; the curves
    // of letters make no such run.
    const auto firstFull = [](const std::vector<int> &runs, int length, bool fromEnd) {
        const int size = static_cast<int>(runs.size());
        for (int i = 0; i < size; ++i) {
            const int at = fromEnd ? size - 1 - i : i;
            if (runs[static_cast<std::size_t>(at)] * 10 >= length * 8)
                return at;
        }
        return -1;
    };
    const int top = firstFull(perRow, box.width, false);
    const int bottom = firstFull(perRow, box.width, true);
    const int left = firstFull(perColumn, box.height, false);
    const int right = firstFull(perColumn, box.height, true);
    if (top < 0 || left < 0 || bottom - top + 1 < kLeastHeight || right - left + 1 < kLeastWidth)
        return std::nullopt;
    const PixelRect sides{box.left + left, box.top + top, right - left + 1, bottom - top + 1};
    // A frame leaves its middle free; a blot of marks does not.
    int inMiddle = 0;
    for (int y = top + kSideDepth; y <= bottom - kSideDepth; ++y)
        for (int x = left + kSideDepth; x <= right - kSideDepth; ++x)
            inMiddle += isOurs(x, y) ? 1 : 0;
    const int middleArea =
        std::max(1, (sides.width - 2 * kSideDepth) * (sides.height - 2 * kSideDepth));
    if (inMiddle * 10 > middleArea * 4)
        return std::nullopt;
    return sides;
}

} // namespace menumaker::detect
