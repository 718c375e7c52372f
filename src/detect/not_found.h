#pragma once

#include <string_view>

namespace menumaker::detect {

// Why a caption was given no rectangle.
enum class NotFound
{
    No,              // it was found
    NothingLooked,   // no search was made: the caption is empty, or the search could not run
    Stopped,         // the search was stopped before it was done
    NoReading,       // no region reads like it
    ReadAlike,       // two regions read about as like it
    CaptionsAlike,   // its region reads about as like another caption
    EdgeInDoubt,     // its region's edge is unclear
    UnlikeTheOthers, // its region's size is far from the other captions' regions'
    TooManyRegions   // the picture has more regions than are read, and its reading is not exact
};

// A few words for a message: "no region reads like it", ...
std::string_view NotFoundText(NotFound reason);

} // namespace menumaker::detect
