#pragma once

#include "base/result.h"

#include <filesystem>

namespace menumaker {

// Where a file name leads once its chain of symbolic links is followed.
struct LinkTarget
{
    // The last name of the chain: not a link. It need not exist when the name itself is no
    // link.
    std::filesystem::path path;
    bool viaLink = false;
};

// Refused when the chain leads nowhere, with the reason ("it is a loop of links", "it is a
// link to ..., which does not exist") in words that follow "Cannot write \"name\": ".
Result<LinkTarget> FollowLinks(const std::filesystem::path &name);

} // namespace menumaker
