/*
 * Turns the reason a caption has no rectangle into a fixed phrase; the views returned point at
 * string literals, so they stay valid for the whole run.
 */
#include "detect/not_found.h"

namespace menumaker::detect {

std::string_view NotFoundText(NotFound reason)
{
    switch (reason) {
    case NotFound::No:
        return "found";
    case NotFound::NothingLooked:
        return "not looked for";
    case NotFound::Stopped:
        return "the search was stopped";
    case NotFound::NoReading:
        return "no region reads like it";
    case NotFound::ReadAlike:
        return "two regions read alike";
    case NotFound::CaptionsAlike:
        return "its region reads as much like another caption";
    case NotFound::EdgeInDoubt:
        return "its region's edge is unclear";
    case NotFound::UnlikeTheOthers:
        return "its region's size is unlike the other captions'";
    case NotFound::TooManyRegions:
        return "the picture has too many regions to read them all";
    }
    // Reached only by a value outside the enumerators; without a default case, compilers can warn
    // of a reason left out.
    return "not found";
}

} // namespace menumaker::detect
