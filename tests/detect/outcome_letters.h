#pragma once

// How the finder's tests write what it gave each row, one letter a row, so that a case states
// a whole screen's outcome in a line.

#include "detect/caption_finder.h"

#include <optional>
#include <string>

namespace menumaker::detect_tests {

// A row's outcome as one letter: found right, or why not.
inline char OutcomeLetter(const std::optional<detect::PixelRect> &rect, detect::NotFound reason)
{
    if (rect)
        return '+';
    switch (reason) {
    case detect::NotFound::No:
        return '!'; // no rectangle, yet not said why
    case detect::NotFound::NothingLooked:
        return '0';
    case detect::NotFound::Stopped:
        return 's';
    case detect::NotFound::NoReading:
        return 'n'; // no region reads like it
    case detect::NotFound::ReadAlike:
        return 'r'; // two regions read alike
    case detect::NotFound::CaptionsAlike:
        return 'c'; // its region reads as much like another caption
    case detect::NotFound::EdgeInDoubt:
        return 'e';
    case detect::NotFound::UnlikeTheOthers:
        return 'u';
    case detect::NotFound::TooManyRegions:
        return 't';
    }
    return '?';
}

// Every row's outcome in order.
inline std::string OutcomeLetters(const detect::CaptionResults &search)
{
    std::string letters;
    for (std::size_t row = 0; row < search.rects.size(); ++row)
        letters.push_back(OutcomeLetter(search.rects[row], search.reasons[row]));
    return letters;
}

} // namespace menumaker::detect_tests
