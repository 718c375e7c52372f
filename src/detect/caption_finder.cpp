#include "detect/caption_finder.h"

#include "detect/caption_matching.h"
#include "detect/line_reader.h"

#include <algorithm>

namespace menumaker::detect {
namespace {

// Plain text answers a point this close to its letters.
constexpr int kPointSlack = 2;

// Whether a region is too long for any of the captions to fill: a letter is rarely wider
// than the line is high.
bool TooLongFor(const CaptionRegion &region, std::size_t longestCaption)
{
    const auto letters = static_cast<int>(longestCaption) + 3;
    return region.text.width > region.text.height * letters;
}

// Letters this tall (in pixels, after enlarging) read best; a line that reads like no
// caption is read once more at another size, which often mends a slip.
constexpr int kReadingHeights[] = {48, 32};

double NearestCaption(const std::string &reading, const std::vector<std::string> &captions)
{
    double nearest = 1e9;
    const std::string comparable = Comparable(reading);
    for (const std::string &caption : captions)
        nearest = std::min(nearest, ReadingDistance(comparable, Comparable(caption)));
    return nearest;
}

} // namespace

std::string CaptionFinder::ReadBest(LineReader &reader, const PixelRect &area,
                                    const std::vector<std::string> &captions) const
{
    std::string best;
    double bestDistance = 1e9;
    for (int height : kReadingHeights) {
        std::string reading = reader.Read(ReadableLine(image_, area, height));
        const double distance = NearestCaption(reading, captions);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = std::move(reading);
        }
        if (bestDistance == 0)
            break;
    }
    return best;
}

CaptionFinder::CaptionFinder(Rgb8Image image)
    : image_(std::move(image)), regions_(FindCaptionRegions(image_))
{}

std::optional<PixelRect> CaptionFinder::regionAt(int x, int y) const
{
    for (const CaptionRegion &region : regions_)
        if (region.boxed && region.rect.contains(x, y))
            return region.certain ? std::optional(region.rect) : std::nullopt;
    for (const CaptionRegion &region : regions_)
        if (!region.boxed && region.certain &&
            Grown(region.rect, kPointSlack, image_.width, image_.height).contains(x, y))
            return region.rect;
    return std::nullopt;
}

CaptionSearch CaptionFinder::findCaptions(const std::vector<std::string> &captions) const
{
    CaptionSearch search;
    search.rects.assign(captions.size(), std::nullopt);
    std::size_t longest = 0;
    for (const std::string &caption : captions)
        longest = std::max(longest, caption.size());
    if (longest == 0)
        return search;

    std::string problem;
    std::optional<LineReader> reader = LineReader::Open(problem);
    if (!reader) {
        search.problem = problem;
        return search;
    }
    // Knowing which letters can come keeps the reading from mistaking them for others.
    std::string characters;
    for (const std::string &caption : captions)
        for (char c : caption)
            if (c != ' ' && characters.find(c) == std::string::npos)
                characters.push_back(c);
    reader->OnlyCharacters(characters);
    std::vector<std::string> readings;
    std::vector<const CaptionRegion *> read;
    for (const CaptionRegion &region : regions_) {
        if (TooLongFor(region, longest))
            continue;
        readings.push_back(ReadBest(*reader, region.text, captions));
        read.push_back(&region);
    }
    const std::vector<std::optional<int>> match = MatchCaptions(readings, captions);
    // A screen draws its captions alike. Text read outside any box on a screen whose
    // captions are mostly boxed may lie in a box whose faint frame went unseen, and a box
    // around a caption on a screen of plain text may be no caption's: both are in doubt.
    int boxed = 0, plain = 0;
    for (const std::optional<int> &m : match)
        if (m)
            ++(read[static_cast<std::size_t>(*m)]->boxed ? boxed : plain);
    for (std::size_t c = 0; c < captions.size(); ++c) {
        if (!match[c])
            continue;
        const CaptionRegion &region = *read[static_cast<std::size_t>(*match[c])];
        const bool likeMost = region.boxed ? boxed > plain : plain > boxed;
        if (region.certain && likeMost)
            search.rects[c] = region.rect;
    }
    return search;
}

} // namespace menumaker::detect
