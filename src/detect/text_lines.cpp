#include "detect/text_lines.h"

#include <algorithm>
#include <numeric>

namespace menumaker::detect {
namespace {

int Find(std::vector<int> &parent, int i)
{
    while (parent[i] != i) {
        parent[i] = parent[parent[i]];
        i = parent[i];
    }
    return i;
}

int Gap(int firstEnd, int secondStart, int secondEnd, int firstStart)
{
    return std::max(secondStart - firstEnd, firstStart - secondEnd) - 1;
}

bool SameLine(const PixelRect &a, const PixelRect &b)
{
    const int taller = std::max(a.height, b.height);
    const int shorter = std::min(a.height, b.height);
    // Word gaps reach about one letter height in wide fonts; captions in columns lie further.
    const int horizontalGap = Gap(a.right(), b.left, b.right(), a.left);
    if (horizontalGap > taller + taller / 4)
        return false;
    const int verticalGap = Gap(a.bottom(), b.top, b.bottom(), a.top);
    const int overlap = -verticalGap;
    if (overlap * 5 >= shorter * 2)
        return true;
    const bool smallMark = shorter * 3 <= taller;
    return smallMark && verticalGap * 4 <= taller;
}

} // namespace

std::vector<PixelRect> GroupIntoLines(const std::vector<PixelRect> &pieces)
{
    const int count = static_cast<int>(pieces.size());
    std::vector<int> parent(count);
    std::iota(parent.begin(), parent.end(), 0);
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (SameLine(pieces[i], pieces[j]))
                parent[Find(parent, i)] = Find(parent, j);

    std::vector<PixelRect> lines;
    std::vector<int> lineOfRoot(count, -1);
    for (int i = 0; i < count; ++i) {
        const int root = Find(parent, i);
        if (lineOfRoot[root] < 0) {
            lineOfRoot[root] = static_cast<int>(lines.size());
            lines.push_back(pieces[i]);
        } else {
            PixelRect &line = lines[lineOfRoot[root]];
            line = Union(line, pieces[i]);
        }
    }
    return lines;
}

} // namespace menumaker::detect
