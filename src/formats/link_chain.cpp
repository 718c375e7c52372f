/*
 * Follows a chain of symbolic links one step at a time, so that a refusal can name the link target
 * that is missing.
 */
#include "formats/link_chain.h"

#include "formats/file_system_error.h"

#include <system_error>

namespace fs = std::filesystem;

namespace menumaker {

namespace {

// As many links as POSIX systems follow before they give up with ELOOP.
constexpr int kMaxLinks = 40;

} // namespace

Result<LinkTarget> FollowLinks(const fs::path &name)
{
    LinkTarget target{name, false};
    // A chain of 40 links still succeeds: the 41st round finds the file at its end. With 41 links
    // that round reads one more link and the loop gives up.
    for (int links = 0; links <= kMaxLinks; ++links) {
        std::error_code error;
        // Looks at the name itself without following it. A missing name is no link, so it comes
        // back as the target unless a link led to it.
        const fs::file_status status = fs::symlink_status(target.path, error);
        if (!fs::is_symlink(status)) {
            if (target.viaLink && !fs::exists(status))
                return Status::failure("it is a link to " + Quoted(target.path) +
                                       ", which does not exist");
            return target;
        }
        const fs::path next = fs::read_symlink(target.path, error);
        if (error)
            return Status::failure("its link cannot be followed: " + error.message());
        // A relative link counts from the folder it stands in: "/a/menu" linked to "../b/x" gives
        // "/a/../b/x".
        target.path = next.is_absolute() ? next : target.path.parent_path() / next;
        target.viaLink = true;
    }
    return Status::failure("it is a loop of links (or a chain of more than " +
                           std::to_string(kMaxLinks) + ")");
}

} // namespace menumaker
