#include "detect/caption_matching.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace menumaker::detect {
namespace {

constexpr double kConfusableCost = 0.3;
// A reading is this much closer to its caption than to any other before it counts.
constexpr double kClearLead = 0.6;

// Groups of characters that reading mistakes for each other.
constexpr std::string_view kConfusables[] = {"0OQD", "1IL", "5S", "2Z", "8B", "6G", "UV"};

double SubstitutionCost(char a, char b)
{
    if (a == b)
        return 0;
    for (std::string_view group : kConfusables)
        if (group.find(a) != std::string_view::npos && group.find(b) != std::string_view::npos)
            return kConfusableCost;
    return 1;
}

// Letters reading takes for each other now and then: too seldom to cost less than an edit,
// often enough that a caption apart from a reading only by one of them may be what it shows.
constexpr std::string_view kLookAlikes[] = {"CG", "EF", "PR", "HN", "MN", "VY"};

bool LookAlike(char a, char b)
{
    for (std::string_view pair : kLookAlikes)
        if (pair.find(a) != std::string_view::npos && pair.find(b) != std::string_view::npos)
            return true;
    return false;
}

// Whether two comparable texts differ in one character only, one reading may take for the
// other.
bool OneLookAlikeApart(std::string_view one, std::string_view other)
{
    if (one.size() != other.size())
        return false;
    int differences = 0;
    bool lookAlike = false;
    for (std::size_t i = 0; i < one.size(); ++i)
        if (one[i] != other[i]) {
            ++differences;
            lookAlike = LookAlike(one[i], other[i]) || SubstitutionCost(one[i], other[i]) < 1;
        }
    return differences == 1 && lookAlike;
}

double AcceptedDistance(const std::string &caption)
{
    return std::max(kClearLead, 0.2 * static_cast<double>(caption.size()));
}

constexpr double kNone = std::numeric_limits<double>::infinity();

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

double ReadingDistance(std::string_view reading, std::string_view caption)
{
    std::vector<double> previous(caption.size() + 1), current(caption.size() + 1);
    for (std::size_t j = 0; j <= caption.size(); ++j)
        previous[j] = static_cast<double>(j);
    for (std::size_t i = 1; i <= reading.size(); ++i) {
        current[0] = static_cast<double>(i);
        for (std::size_t j = 1; j <= caption.size(); ++j)
            current[j] =
                std::min({previous[j] + 1, current[j - 1] + 1,
                          previous[j - 1] + SubstitutionCost(reading[i - 1], caption[j - 1])});
        std::swap(previous, current);
    }
    return previous[caption.size()];
}

std::vector<CaptionMatch> MatchCaptions(const std::vector<std::string> &readings,
                                        const std::vector<std::string> &captions)
{
    const std::size_t readingCount = readings.size(), captionCount = captions.size();
    std::vector<std::string> wanted(captionCount), read(readingCount);
    std::transform(captions.begin(), captions.end(), wanted.begin(), Comparable);
    std::transform(readings.begin(), readings.end(), read.begin(), Comparable);

    // distance[c][r], infinite where too far to count at all.
    std::vector<std::vector<double>> distance(captionCount, std::vector<double>(readingCount));
    for (std::size_t c = 0; c < captionCount; ++c)
        for (std::size_t r = 0; r < readingCount; ++r) {
            const double d = wanted[c].empty() ? kNone : ReadingDistance(read[r], wanted[c]);
            distance[c][r] = d <= AcceptedDistance(wanted[c]) ? d : kNone;
        }

    // The closest and the runner-up along one caption's row or one reading's column.
    struct Best
    {
        std::size_t index = 0;
        double closest = kNone;
        double runnerUp = kNone;
    };
    const auto take = [](Best &best, std::size_t index, double d) {
        if (d < best.closest) {
            best.runnerUp = best.closest;
            best.closest = d;
            best.index = index;
        } else if (d < best.runnerUp) {
            best.runnerUp = d;
        }
    };
    std::vector<Best> byCaption(captionCount), byReading(readingCount);
    for (std::size_t c = 0; c < captionCount; ++c)
        for (std::size_t r = 0; r < readingCount; ++r) {
            take(byCaption[c], r, distance[c][r]);
            take(byReading[r], c, distance[c][r]);
        }

    std::vector<CaptionMatch> match(captionCount);
    for (std::size_t c = 0; c < captionCount; ++c) {
        const Best &caption = byCaption[c];
        if (caption.closest == kNone)
            continue;
        if (caption.runnerUp < caption.closest + kClearLead) {
            match[c].reason = NotFound::ReadAlike;
            continue;
        }
        const Best &reading = byReading[caption.index];
        // Two rows with the same caption tie here, and neither is taken.
        if (reading.index != c || reading.runnerUp < reading.closest + kClearLead) {
            match[c].reason = NotFound::CaptionsAlike;
            continue;
        }
        match[c] = {static_cast<int>(caption.index), NotFound::No};
    }
    // A caption left without a reading, one look-alike letter apart from a caption that has
    // one, may be what that reading truly shows: the letter read as its look-alike, and the
    // caption's own box read wrong or not at all. Then neither is certain.
    std::vector<bool> inDoubt(captionCount, false);
    for (std::size_t c = 0; c < captionCount; ++c)
        if (!match[c].reading)
            for (std::size_t other = 0; other < captionCount; ++other)
                inDoubt[other] = inDoubt[other] || OneLookAlikeApart(wanted[other], wanted[c]);
    for (std::size_t c = 0; c < captionCount; ++c)
        if (inDoubt[c] && match[c].reading)
            match[c] = {std::nullopt, NotFound::CaptionsAlike};
    return match;
}

} // namespace menumaker::detect
