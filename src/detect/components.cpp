#include "detect/components.h"

#include <algorithm>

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

// The share of positions along one side of the box that the component reaches within a
// band `depth` pixels deep from that side.
double SideCoverage(const Components &components, int label, int width, const PixelRect &box,
                    bool horizontal, bool nearStart, int depth)
{
    const int length = horizontal ? box.width : box.height;
    int covered = 0;
    for (int i = 0; i < length; ++i) {
        bool reached = false;
        for (int d = 0; d < depth && !reached; ++d) {
            const int x = horizontal ? box.left + i : (nearStart ? box.left + d : box.right() - d);
            const int y = horizontal ? (nearStart ? box.top + d : box.bottom() - d) : box.top + i;
            reached = components.labels[static_cast<std::size_t>(y) * width + x] == label;
        }
        covered += reached ? 1 : 0;
    }
    return static_cast<double>(covered) / length;
}

} // namespace

bool IsRectangleOutline(const Components &components, int index, int width)
{
    const Component &component = components.list[static_cast<std::size_t>(index)];
    const PixelRect &box = component.box;
    if (box.width < 16 || box.height < 10)
        return false;
    const int depth = 3;
    if (component.pixels > box.width * box.height / 2)
        return false;
    const int label = index + 1;
    const double needed = 0.85;
    return SideCoverage(components, label, width, box, true, true, depth) >= needed &&
           SideCoverage(components, label, width, box, true, false, depth) >= needed &&
           SideCoverage(components, label, width, box, false, true, depth) >= needed &&
           SideCoverage(components, label, width, box, false, false, depth) >= needed;
}

} // namespace menumaker::detect
