#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace menumaker::detect {

// An assignment of readings to captions for a whole screen: each caption at most one
// reading, each reading at most one caption.
struct Assignment
{
    std::vector<std::optional<std::size_t>> readingOf; // for each caption
    double cost = 0;
};

// The assignment of least total cost, where `cost[caption][reading]` is what giving that
// reading to that caption costs (at least `forbidden`: never) and leaving a caption without
// one costs `unread[caption]`.
Assignment CheapestAssignment(const std::vector<std::vector<double>> &cost,
                              const std::vector<double> &unread, double forbidden);

} // namespace menumaker::detect
