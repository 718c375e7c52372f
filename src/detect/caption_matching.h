#pragma once

#include "detect/finder_params.h"
#include "detect/image_types.h"
#include "detect/not_found.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace menumaker::detect {

// A text as it is compared: letters in upper case and digits only, so that blanks, case and
// stray punctuation read by mistake do not count.
std::string Comparable(std::string_view text);

// The edit distance between two comparable texts, where swapping characters that reading
// often mistakes for each other (0 and O, 1 and I, 5 and S, ...) costs less than one edit.
double ReadingDistance(std::string_view reading, std::string_view caption,
                       const MatchingParams &params);

// A character of a reading as it is compared, and the pixels of the picture it was read from.
struct ReadLetter
{
    char letter = 0;
    PixelRect box;
};

// The box of the letters read that `caption` accounts for: characters read at either end
// beyond its letters (a rivet read as a 1) are left out. Nothing when none are left, or when
// the caption's first or last letter went unread.
std::optional<PixelRect> CaptionLettersBox(const std::vector<ReadLetter> &read,
                                           std::string_view caption, const MatchingParams &params);

// One caption's reading: its index, or nothing and why.
struct CaptionMatch
{
    std::optional<int> reading;
    NotFound reason = NotFound::NoReading;
};

// Which reading each caption is: for each caption the index of its reading, or nothing when
// none is close enough or the choice is in doubt (two readings about as close, two captions
// alike, a reading as close to another caption, a reading close to a caption left without
// one). Each reading goes to at most one caption.
std::vector<CaptionMatch> MatchCaptions(const std::vector<std::string> &readings,
                                        const std::vector<std::string> &captions,
                                        const MatchingParams &params);

} // namespace menumaker::detect
