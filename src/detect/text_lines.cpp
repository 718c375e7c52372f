/*
 * Gathers boxes into lines of text with a union-find forest. Each pair that lies on one line, and
 * that the caller lets join, has its trees merged; each tree then becomes a line, whose box is
 * drawn from its pieces without any frame around them. Joining carries over: two pieces refused as
 * a pair still share a line when a third links them.
 */
#include "detect/text_lines.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace menumaker::detect {
namespace {

// Pointing each visited node at its grandparent shortens the path for later searches.
int Find(std::vector<int> &parent, int i)
{
    while (parent[i] != i) {
        parent[i] = parent[parent[i]];
        i = parent[i];
    }
    return i;
}

// Ends count as part of their spans: 0 to 10 and 15 to 20 give 4, while 0 to 10 and 8 to 20 give
// -3, an overlap of three.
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
    // Two fifths of the shorter height must overlap: for heights 20 and 10, at least 4.
    if (overlap * 5 >= shorter * 2)
        return true;
    // A mark at most a third as tall may lie clear of the letter by a quarter of its height:
    // beside a letter of 20, a dot of 6 joins across a gap of up to 5.
    const bool smallMark = shorter * 3 <= taller;
    return smallMark && verticalGap * 4 <= taller;
}

// The box of a line's pieces, without the pieces of a frame drawn close around it: thin
// straight strokes that stick out past the letters at both ends.
PixelRect LineOf(const std::vector<PixelRect> &group, const LineParams &params)
{
    const int thin = params.thin, beyond = params.beyond;
    std::optional<PixelRect> letters;
    for (const PixelRect &piece : group)
        if (piece.width > thin && piece.height > thin)
            letters = letters ? Union(*letters, piece) : piece;
    // Without a piece thicker than `thin` both ways, the first one serves as the letters; the
    // group must not be empty.
    if (!letters)
        letters = group.front();
    PixelRect line = *letters;
    for (const PixelRect &piece : group) {
        // Compared with the letters, not the growing line, so the order of pieces does not matter.
        // A thin stroke that sticks out at one end only is kept.
        const bool side = piece.width <= thin && piece.top <= letters->top - beyond &&
                          piece.bottom() >= letters->bottom() + beyond;
        const bool topOrBottom = piece.height <= thin && piece.left <= letters->left - beyond &&
                                 piece.right() >= letters->right() + beyond;
        if (!side && !topOrBottom)
            line = Union(line, piece);
    }
    return line;
}

} // namespace

std::vector<GroupedLine> GroupIntoLines(const std::vector<PixelRect> &pieces,
                                        const LineParams &params,
                                        const std::function<bool(int, int)> &mayJoin)
{
    const int count = static_cast<int>(pieces.size());
    std::vector<int> parent(count);
    std::iota(parent.begin(), parent.end(), 0);
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (SameLine(pieces[i], pieces[j]) && mayJoin(i, j))
                parent[Find(parent, i)] = Find(parent, j);

    // Lines come out in the order of their first piece, and each line's indices ascend.
    std::vector<GroupedLine> lines;
    std::vector<int> lineOfRoot(count, -1);
    for (int i = 0; i < count; ++i) {
        const int root = Find(parent, i);
        if (lineOfRoot[root] < 0) {
            lineOfRoot[root] = static_cast<int>(lines.size());
            lines.emplace_back();
        }
        lines[lineOfRoot[root]].pieces.push_back(i);
    }
    for (GroupedLine &line : lines) {
        std::vector<PixelRect> group;
        for (int i : line.pieces)
            group.push_back(pieces[i]);
        line.box = LineOf(group, params);
    }
    return lines;
}

std::vector<PixelRect> GroupIntoLines(const std::vector<PixelRect> &pieces,
                                      const LineParams &params)
{
    std::vector<PixelRect> lines;
    for (const GroupedLine &line : GroupIntoLines(pieces, params, [](int, int) { return true; }))
        lines.push_back(line.box);
    return lines;
}

} // namespace menumaker::detect
