#include "detect/caption_matching.h"

#include "detect/screen_assignment.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <utility>

namespace menumaker::detect {
namespace {

// Groups of characters that reading mistakes for each other often, and pairs it takes for
// each other now and then (a 4 for an A, its closed top alike): swapping them costs less than
// an edit.
constexpr std::string_view kConfusables[] = {"0OQD", "1IL", "5S", "2Z", "8B", "6G", "UV"};
constexpr std::string_view kLookAlikes[] = {"CG", "EF", "PR", "HN", "MN", "VY", "4A"};
// Letters it takes for each other where it slips elsewhere in the line too.
constexpr std::string_view kLookAlikesOnSlips[] = {"BD"};
constexpr double kTooFar = 1e6;

constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// What swapping any two comparable characters costs: the cheapest chain of swaps, so that a
// 6 read where a C stands (6 for G, G for C) costs less than an edit too.
using CostTable = std::array<std::array<double, kCharacters.size()>, kCharacters.size()>;

CostTable SwapCosts(const MatchingParams &params, bool afterSlip)
{
    CostTable cost{};
    const std::size_t n = kCharacters.size();
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = 0; b < n; ++b)
            cost[a][b] = a == b ? 0 : 1;
    const auto lower = [&](std::string_view group, double price) {
        for (char a : group)
            for (char b : group)
                if (a != b) {
                    double &c = cost[kCharacters.find(a)][kCharacters.find(b)];
                    c = std::min(c, price);
                }
    };
    for (std::string_view group : kConfusables)
        lower(group, params.confusableCost);
    for (std::string_view pair : kLookAlikes)
        lower(pair, params.lookAlikeCost);
    if (afterSlip)
        for (std::string_view pair : kLookAlikesOnSlips)
            lower(pair, params.lookAlikeCost);
    for (std::size_t k = 0; k < n; ++k)
        for (std::size_t a = 0; a < n; ++a)
            for (std::size_t b = 0; b < n; ++b)
                cost[a][b] = std::min(cost[a][b], cost[a][k] + cost[k][b]);
    return cost;
}

// The table for these costs, made once per thread while they stay the same: a search reads on
// several threads with one set of costs.
const CostTable &SwapCostsFor(const MatchingParams &params, bool afterSlip = false)
{
    thread_local std::optional<std::pair<double, double>> madeFor;
    thread_local std::array<CostTable, 2> cost{};
    const std::pair costs{params.confusableCost, params.lookAlikeCost};
    if (madeFor != costs) {
        cost = {SwapCosts(params, false), SwapCosts(params, true)};
        madeFor = costs;
    }
    return cost[afterSlip ? 1 : 0];
}

double SubstitutionCost(const CostTable &cost, char a, char b)
{
    if (a == b)
        return 0;
    const std::size_t i = kCharacters.find(a), j = kCharacters.find(b);
    if (i == std::string_view::npos || j == std::string_view::npos)
        return 1;
    return cost[i][j];
}

double AcceptedDistance(const std::string &caption, const MatchingParams &params)
{
    return std::max(params.clearLead,
                    params.acceptedPerLetter * static_cast<double>(caption.size()));
}

} // namespace

std::string Comparable(std::string_view text)
{
    std::string result;
    for (char c : text) {
        if (c == '|' || c == '!')
            c = 'I';
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) && u < 128)
            result.push_back(static_cast<char>(std::toupper(u)));
    }
    return result;
}

namespace {

double Distance(std::string_view reading, std::string_view caption, const CostTable &cost)
{
    std::vector<double> previous(caption.size() + 1), current(caption.size() + 1);
    for (std::size_t j = 0; j <= caption.size(); ++j)
        previous[j] = static_cast<double>(j);
    for (std::size_t i = 1; i <= reading.size(); ++i) {
        current[0] = static_cast<double>(i);
        for (std::size_t j = 1; j <= caption.size(); ++j)
            current[j] = std::min(
                {previous[j] + 1, current[j - 1] + 1,
                 previous[j - 1] + SubstitutionCost(cost, reading[i - 1], caption[j - 1])});
        std::swap(previous, current);
    }
    return previous[caption.size()];
}

} // namespace

double ReadingDistance(std::string_view reading, std::string_view caption,
                       const MatchingParams &params)
{
    return Distance(reading, caption, SwapCostsFor(params));
}

std::optional<PixelRect> CaptionLettersBox(const std::vector<ReadLetter> &read,
                                           std::string_view caption, const MatchingParams &params)
{
    std::string letters;
    for (const ReadLetter &l : read)
        letters.push_back(l.letter);
    const std::string wanted = Comparable(caption);
    const auto distance = [&](std::size_t first, std::size_t end) {
        return ReadingDistance(std::string_view(letters).substr(first, end - first), wanted,
                               params);
    };
    // A character the caption accounts for costs less to keep than to leave out (an edit).
    std::size_t first = 0, end = letters.size();
    while (first < end && distance(first + 1, end) < distance(first, end) - 0.5)
        ++first;
    while (first < end && distance(first, end - 1) < distance(first, end) - 0.5)
        --end;
    // Where the caption's first or last letter went unread, its letters may reach further.
    const double kept = distance(first, end);
    const auto without = [&](std::size_t from, std::size_t length) {
        return ReadingDistance(std::string_view(letters).substr(first, end - first),
                               std::string_view(wanted).substr(from, length), params);
    };
    if (wanted.size() > 1 &&
        (without(1, wanted.size() - 1) < kept - 0.5 || without(0, wanted.size() - 1) < kept - 0.5))
        return std::nullopt;
    // The reader may give a character the whole line's box: no letter is that much wider than
    // the letters are high.
    std::vector<int> heights;
    for (std::size_t i = first; i < end; ++i)
        heights.push_back(read[i].box.height);
    std::nth_element(heights.begin(),
                     heights.begin() + static_cast<std::ptrdiff_t>(heights.size() / 2),
                     heights.end());
    const int usualHeight = heights.empty() ? 0 : heights[heights.size() / 2];
    std::optional<PixelRect> box;
    for (std::size_t i = first; i < end; ++i)
        if (read[i].box.width <= params.widestLetter * usualHeight)
            box = box ? Union(*box, read[i].box) : read[i].box;
    return box;
}

std::vector<CaptionMatch> MatchCaptions(const std::vector<std::string> &readings,
                                        const std::vector<std::string> &captions,
                                        const MatchingParams &params)
{
    const double clearLead = params.clearLead;
    const std::size_t readingCount = readings.size(), captionCount = captions.size();
    std::vector<std::string> wanted(captionCount), read(readingCount);
    std::transform(captions.begin(), captions.end(), wanted.begin(), Comparable);
    std::transform(readings.begin(), readings.end(), read.begin(), Comparable);

    // What each reading costs each caption: its reading distance, never when too far.
    std::vector<std::vector<double>> distance(captionCount, std::vector<double>(readingCount));
    std::vector<std::vector<double>> cost = distance, afterSlip = distance;
    for (std::size_t c = 0; c < captionCount; ++c)
        for (std::size_t r = 0; r < readingCount; ++r) {
            const double d =
                wanted[c].empty() ? kTooFar : ReadingDistance(read[r], wanted[c], params);
            distance[c][r] = d;
            afterSlip[c][r] = wanted[c].empty()
                                  ? kTooFar
                                  : Distance(read[r], wanted[c], SwapCostsFor(params, true));
            cost[c][r] = d <= AcceptedDistance(wanted[c], params) ? d : kTooFar;
        }
    // A reading that already strays from its caption may stray as far from another one:
    // against another caption it must lead by its own distance as well.
    const auto leadNeeded = [&](std::size_t c, std::size_t r) { return clearLead + cost[c][r]; };

    // One assignment for the whole screen. A caption keeps its reading only when the best
    // assignment without that pair costs clearly more: else another reading would do as well
    // (two regions read alike) or the reading would suit another caption about as well
    // (captions alike, or a look-alike caption left without a reading).
    // Leaving a caption without a reading costs a clear lead more than the farthest reading it
    // accepts: no more, or the assignment would give a poor reading to one caption to fill
    // another, rather than leave one unread.
    std::vector<double> unread(captionCount);
    for (std::size_t c = 0; c < captionCount; ++c)
        unread[c] = AcceptedDistance(wanted[c], params) + clearLead;
    const Assignment best = CheapestAssignment(cost, unread, kTooFar);
    std::vector<CaptionMatch> match(captionCount);
    for (std::size_t c = 0; c < captionCount; ++c) {
        const std::optional<std::size_t> r = best.readingOf[c];
        if (!r) {
            std::vector<double> near;
            for (std::size_t other = 0; other < readingCount; ++other)
                if (cost[c][other] < kTooFar)
                    near.push_back(cost[c][other]);
            std::sort(near.begin(), near.end());
            if (near.empty())
                match[c].reason = NotFound::NoReading;
            else if (near.size() > 1 && near[1] < near[0] + clearLead)
                match[c].reason = NotFound::ReadAlike;
            else
                match[c].reason = NotFound::CaptionsAlike;
            continue;
        }
        std::vector<std::vector<double>> without = cost;
        without[c][*r] = kTooFar;
        const Assignment next = CheapestAssignment(without, unread, kTooFar);
        const bool toAnother =
            std::find(next.readingOf.begin(), next.readingOf.end(), r) != next.readingOf.end();
        if (next.cost < best.cost + (toAnother ? leadNeeded(c, *r) : clearLead)) {
            match[c].reason = toAnother ? NotFound::CaptionsAlike : NotFound::ReadAlike;
            continue;
        }
        // A caption left without a reading may be what was read, even where the reading is
        // too far from it to be accepted as its own: it must be clearly further. A reading
        // that slips already may have slipped on a letter that tells the two apart.
        const auto &from = cost[c][*r] > 0 ? afterSlip : distance;
        bool nearUnread = false;
        for (std::size_t other = 0; other < captionCount; ++other)
            nearUnread = nearUnread || (other != c && !best.readingOf[other] &&
                                        from[other][*r] < cost[c][*r] + clearLead);
        if (nearUnread)
            match[c].reason = NotFound::CaptionsAlike;
        else
            match[c] = {static_cast<int>(*r), NotFound::No};
    }
    return match;
}

} // namespace menumaker::detect
