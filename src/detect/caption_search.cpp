// The finder's search: reading its regions, matching the readings to the captions and
// giving each caption found its rectangle.

#include "detect/caption_finder.h"
#include "detect/caption_matching.h"
#include "detect/ocr_reader.h"
#include "detect/reader_pool.h"

#include <algorithm>
#include <cctype>

namespace menumaker::detect {
namespace {

// Whether a region is too long for any of the captions to fill.
bool TooLongFor(const CaptionRegion &region, std::size_t longestCaption,
                const ReadingParams &params)
{
    const auto letters = static_cast<int>(longestCaption) + params.lettersBeyondLongest;
    return region.text.width > region.text.height * letters;
}

// Whether a line of text is too short to hold the shortest of the captions. A box's text is
// what its face leaves room for, not its letters.
bool TooShortFor(const CaptionRegion &region, std::size_t shortestCaption,
                 const ReadingParams &params)
{
    const PixelRect letters = region.sized();
    return !region.boxed && letters.width * 10 < letters.height * params.narrowestLetter *
                                                     static_cast<int>(shortestCaption);
}

double NearestCaption(const std::string &reading, const std::vector<std::string> &captions,
                      const MatchingParams &params)
{
    double nearest = 1e9;
    const std::string comparable = Comparable(reading);
    for (const std::string &caption : captions)
        nearest = std::min(nearest, ReadingDistance(comparable, Comparable(caption), params));
    return nearest;
}

} // namespace

std::string CaptionFinder::readBest(OcrReader &reader, const CaptionRegion &region,
                                    const std::vector<std::string> &captions,
                                    const std::vector<std::string> &alphabets, bool holdsAnother,
                                    std::optional<InkColour> &readInKind,
                                    std::vector<ReadLetter> &readLetters) const
{
    std::string best;
    double bestDistance = 1e9;
    std::vector<GreyImage> lines; // read with the present letters
    const auto read = [&](GreyImage line, const std::optional<InkColour> &kind = {}) {
        // A line made alike at two heights (a large one is not enlarged) reads alike too.
        if (std::find(lines.begin(), lines.end(), line) != lines.end())
            return false;
        OcrReader::Reading reading = reader.readWithLetters(line);
        const double distance = NearestCaption(reading.text, captions, params_.matching);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = std::move(reading.text);
            readInKind = kind;
            readLetters.clear();
            for (const OcrReader::Character &character : reading.characters)
                for (char letter : Comparable(character.text))
                    readLetters.push_back(
                        {letter, PictureBoxOf(character.box, line, region.text, params_.ink)});
        }
        lines.push_back(std::move(line));
        return bestDistance == 0;
    };
    const auto lineAt = [&](int height, const std::optional<InkColour> &ink) {
        return ReadableLine(image_, region.text, height, params_.ink, region.boxed, ink);
    };
    for (const std::string &alphabet : alphabets) {
        if (bestDistance <= params_.reading.nearEnough)
            break;
        reader.onlyCharacters(alphabet);
        lines.clear();
        for (int height : params_.reading.heights)
            if (read(lineAt(height, region.ink)))
                return best;
    }
    // Letters with a shadow, an outline or a glow of another shade read as the two run
    // together, often a slip away from their caption ("P31B"): a line read exactly like no
    // caption is read again in each kind of its ink alone, and in the colour of letters found
    // as strokes at its place, which sets them apart from a textured backdrop's patches of
    // every shade. Not a line of plain text holding another: it takes in something beside
    // those letters (a cloud, a patch of the texture), whose kind may read like them again.
    if (bestDistance > 0 && !region.ink && !holdsAnother) {
        reader.onlyCharacters(alphabets.front());
        lines.clear();
        std::vector<InkColour> kinds = InkColourClasses(image_, region.text, params_.ink);
        if (region.strokeInk)
            kinds.push_back(*region.strokeInk);
        for (const InkColour &kind : kinds)
            for (int height : params_.reading.heights)
                if (read(lineAt(height, kind), kind))
                    return best;
    }
    return best;
}

CaptionResults CaptionFinder::findCaptions(const std::vector<std::string> &captions,
                                           std::stop_token stop) const
{
    CaptionResults search;
    search.rects.assign(captions.size(), std::nullopt);
    search.reasons.assign(captions.size(), NotFound::NothingLooked);
    std::size_t longest = 0, shortest = 0;
    for (const std::string &caption : captions) {
        longest = std::max(longest, caption.size());
        const std::size_t letters = Comparable(caption).size();
        if (letters > 0)
            shortest = shortest == 0 ? letters : std::min(shortest, letters);
    }
    if (longest == 0)
        return search;

    // Knowing which letters can come keeps the reading from mistaking them for others. A
    // screen may set its captions in capitals: a line that reads like no caption is read
    // again with capitals only, as allowing both at once would let small letters creep in.
    std::string characters, capitals;
    const auto allow = [](std::string &alphabet, char c) {
        if (c != ' ' && alphabet.find(c) == std::string::npos)
            alphabet.push_back(c);
    };
    for (const std::string &caption : captions)
        for (char c : caption) {
            allow(characters, c);
            const auto u = static_cast<unsigned char>(c);
            allow(capitals, u < 128 ? static_cast<char>(std::toupper(u)) : c);
        }
    std::vector<std::string> alphabets = {characters};
    if (capitals != characters)
        alphabets.push_back(capitals);
    std::vector<const CaptionRegion *> read;
    bool allRead = true;
    for (const CaptionRegion &region : regions_) {
        if (TooLongFor(region, longest, params_.reading) ||
            TooShortFor(region, shortest, params_.reading))
            continue;
        if (read.size() == params_.reading.mostRegionsRead) {
            allRead = false;
            break;
        }
        read.push_back(&region);
    }
    std::vector<std::string> readings(read.size());
    std::vector<std::optional<InkColour>> readInKind(read.size());
    std::vector<std::vector<ReadLetter>> readLetters(read.size());
    std::vector<char> holdsAnother(read.size(), 0);
    for (std::size_t r = 0; r < read.size(); ++r)
        for (const CaptionRegion &other : regions_)
            if (!read[r]->boxed && !other.boxed && read[r]->text.contains(other.text) &&
                !other.text.contains(read[r]->text))
                holdsAnother[r] = 1;
    const Status readAll =
        ReadSideBySide(read.size(), params_.reading, stop, [&](OcrReader &reader, std::size_t r) {
            readings[r] = readBest(reader, *read[r], captions, alphabets, holdsAnother[r],
                                   readInKind[r], readLetters[r]);
        });
    if (!readAll) {
        search.problem = readAll.message();
        return search;
    }
    if (stop.stop_requested()) {
        search.reasons.assign(captions.size(), NotFound::Stopped);
        search.stopped = true;
        return search;
    }
    // Plain text read in one kind of its ink is letters of that kind; its rectangle may take in
    // an outline, a shadow or a glow around them, and nothing further.
    const auto lettersOfKindFill = [&](const CaptionRegion &region, const InkColour &kind) {
        const std::optional<PixelRect> letters = NearInkBox(image_, region.text, region.text, kind);
        return letters &&
               Grown(*letters, params_.reading.effectBeyond + params_.regions.plainMargin,
                     image_.width, image_.height)
                   .contains(region.rect);
    };
    // Plain text is the letters read and an outline, a shadow or a glow around them; a line
    // reaching far past them took in something else beside (a texture's pieces, rivets).
    const auto lettersReadFill = [&](const CaptionRegion &region,
                                     const std::vector<ReadLetter> &letters,
                                     const std::string &caption) {
        // Boxes far lower than the line's letters are no measure of them: the reader places
        // its characters only roughly.
        const std::optional<PixelRect> box = CaptionLettersBox(letters, caption, params_.matching);
        if (!box || box->height * 2 < region.rect.height)
            return true;
        const int beyond = std::max(params_.reading.effectBeyond + params_.regions.plainMargin,
                                    static_cast<int>(box->height * params_.reading.beyondRead));
        return Grown(*box, beyond, image_.width, image_.height).contains(region.rect);
    };
    const std::vector<CaptionMatch> match = MatchCaptions(readings, captions, params_.matching);
    std::vector<int> heights;
    for (const CaptionMatch &m : match)
        if (m.reading)
            heights.push_back(read[static_cast<std::size_t>(*m.reading)]->sized().height);
    std::sort(heights.begin(), heights.end());
    const int usual = heights.empty() ? 0 : heights[heights.size() / 2];
    const double ratio = params_.reading.usualHeightRatio;
    const auto sizeLikeOthers = [&](const CaptionRegion &region) {
        return heights.size() < params_.reading.leastForUsualHeight ||
               (region.sized().height <= usual * ratio && region.sized().height * ratio >= usual);
    };
    for (std::size_t c = 0; c < captions.size(); ++c) {
        search.reasons[c] = match[c].reason;
        if (!match[c].reading)
            continue;
        const auto r = static_cast<std::size_t>(*match[c].reading);
        const CaptionRegion &region = *read[r];
        // Unread regions might read like the caption too; only a reading exactly like it is
        // beyond doubt.
        const bool exact = Comparable(readings[r]) == Comparable(captions[c]);
        if (!region.certain)
            search.reasons[c] = NotFound::EdgeInDoubt;
        else if (!region.boxed && readInKind[r] && !lettersOfKindFill(region, *readInKind[r]))
            search.reasons[c] = NotFound::EdgeInDoubt;
        else if (!region.boxed && !lettersReadFill(region, readLetters[r], captions[c]))
            search.reasons[c] = NotFound::EdgeInDoubt;
        else if (!sizeLikeOthers(region))
            search.reasons[c] = NotFound::UnlikeTheOthers;
        else if (!allRead && !exact)
            search.reasons[c] = NotFound::TooManyRegions;
        else
            search.rects[c] = region.rect;
    }
    return search;
}

} // namespace menumaker::detect
