/*
 * Adds the captions one at a time to a matching that stays cheapest for those placed so far,
 * moving earlier ones to other columns where that lowers the total. The finished matching is then
 * turned into a reading or nothing for each caption, and its cost is summed from the original
 * figures.
 */
#include "detect/screen_assignment.h"

#include <limits>

namespace menumaker::detect {

// The Hungarian method over captions (rows) against readings and one "left unread" column for
// each caption, so that every caption can stay without a reading.
Assignment CheapestAssignment(const std::vector<std::vector<double>> &cost,
                              const std::vector<double> &unread, double forbidden)
{
    const std::size_t n = cost.size();
    // The first row sets the width for all, so every row needs at least as many entries.
    const std::size_t readings = n == 0 ? 0 : cost[0].size();
    const std::size_t m = readings + n;
    const auto at = [&](std::size_t row, std::size_t column) {
        if (column >= readings)
            return unread[row];
        const double c = cost[row][column];
        // The cap keeps an infinite cost out of the potentials; as an unread column is always left
        // over, a forbidden reading wins only where `unread` is no cheaper.
        return c >= forbidden ? forbidden : c;
    };
    constexpr double kInfinite = std::numeric_limits<double>::infinity();
    // Potentials and the matching, 1-based, column 0 standing for the row being placed.
    std::vector<double> u(n + 1, 0), v(m + 1, 0);
    std::vector<std::size_t> rowOf(m + 1, 0), way(m + 1, 0);
    for (std::size_t row = 1; row <= n; ++row) {
        rowOf[0] = row;
        std::size_t column0 = 0;
        std::vector<double> least(m + 1, kInfinite);
        std::vector<bool> used(m + 1, false);
        do {
            used[column0] = true;
            const std::size_t row0 = rowOf[column0];
            double delta = kInfinite;
            std::size_t column1 = 0;
            for (std::size_t column = 1; column <= m; ++column) {
                if (used[column])
                    continue;
                const double reduced = at(row0 - 1, column - 1) - u[row0] - v[column];
                if (reduced < least[column]) {
                    least[column] = reduced;
                    way[column] = column0;
                }
                if (least[column] < delta) {
                    delta = least[column];
                    column1 = column;
                }
            }
            for (std::size_t column = 0; column <= m; ++column)
                if (used[column]) {
                    // Shifting both potentials by `delta` keeps matched pairs at reduced cost zero
                    // and makes `column1` reachable at zero.
                    u[rowOf[column]] += delta;
                    v[column] -= delta;
                } else {
                    least[column] -= delta;
                }
            column0 = column1;
        } while (rowOf[column0] != 0);
        // Walks back from the free column, handing each column the row of the one before: with
        // costs {1, 2} and {1, 5} and unread 4 each, the second caption takes reading 0 and the
        // first moves to reading 1, total 3.
        do {
            const std::size_t column1 = way[column0];
            rowOf[column0] = rowOf[column1];
            column0 = column1;
        } while (column0 != 0);
    }
    Assignment assignment;
    assignment.readingOf.assign(n, std::nullopt);
    for (std::size_t column = 1; column <= m; ++column) {
        const std::size_t row = rowOf[column];
        if (row == 0)
            continue;
        assignment.cost += at(row - 1, column - 1);
        if (column - 1 < readings)
            assignment.readingOf[row - 1] = column - 1;
    }
    return assignment;
}

} // namespace menumaker::detect
