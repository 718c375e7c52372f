/*
 * Opens a file by following its links, opening the target and then asking the open descriptor what
 * it is. The reader owns that descriptor from the moment it is opened, and moving the reader
 * passes the ownership on.
 */
#include "formats/plain_file_reader.h"

#include "formats/file_descriptor.h"
#include "formats/file_system_error.h"
#include "formats/link_chain.h"

#include <cerrno>
#include <utility>

namespace fs = std::filesystem;

namespace menumaker {

namespace {

std::string NotAPlainFile(std::string_view what, std::string_view kind, bool viaLink)
{
    return std::string(viaLink ? "it is a link to " : "it is ") + std::string(what) + ", not a " +
           std::string(kind);
}

std::string OpenFailure(const fs::path &path, int code, bool viaLink, std::string_view kind,
                        std::string_view missingHint)
{
    if (code == ENOENT)
        return missingHint.empty() ? "there is no such file"
                                   : "there is no such file; " + std::string(missingHint);
    // A socket cannot be opened at all; what is there says why.
    if (code == ENXIO || code == EOPNOTSUPP) {
        // When the look at the path finds nothing unusual, the code falls through to the general
        // system reason below.
        if (const descriptor::Kind there = descriptor::KindAt(path); there.notPlain)
            return NotAPlainFile(*there.notPlain, kind, viaLink);
    }
    // A folder can also fail with another code, so the path is looked at as well. The error_code
    // overload keeps that look from throwing.
    std::error_code ignored;
    if (code == EISDIR || fs::is_directory(path, ignored))
        return NotAPlainFile("a folder", kind, viaLink);
    if (code == ELOOP)
        return "it is a loop of links";
    return SystemReason(code);
}

} // namespace

Result<PlainFileReader> PlainFileReader::open(const fs::path &name, std::string_view kind,
                                              std::string_view missingHint)
{
    const Result<LinkTarget> followed = FollowLinks(name);
    if (!followed)
        return Status::failure(CannotRead(name, followed.message()));
    const LinkTarget &link = followed.value();
    const int opened = descriptor::OpenForReading(link.path);
    // A failed open comes back as a negated errno value, hence the minus.
    if (opened < 0)
        return Status::failure(
            CannotRead(name, OpenFailure(link.path, -opened, link.viaLink, kind, missingHint)));
    // Made before the checks so that each refusal below closes the descriptor on return.
    PlainFileReader reader(opened);
    // Asks the descriptor and not the path, so the answer holds for the very file that will be
    // read, even if the path is replaced meanwhile.
    const descriptor::Kind what = descriptor::KindOf(opened);
    if (what.error != 0)
        return Status::failure(CannotRead(name, SystemReason(what.error)));
    if (what.notPlain)
        return Status::failure(CannotRead(name, NotAPlainFile(*what.notPlain, kind, link.viaLink)));
    return reader;
}

// The -1 left behind tells the other reader's destructor that there is nothing to close.
PlainFileReader::PlainFileReader(PlainFileReader &&other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1))
{}

PlainFileReader &PlainFileReader::operator=(PlainFileReader &&other) noexcept
{
    // The old descriptor moves to the other reader, whose destructor closes it; assigning a reader
    // to itself changes nothing.
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

PlainFileReader::~PlainFileReader()
{
    if (descriptor_ >= 0)
        descriptor::Close(descriptor_);
}

std::ptrdiff_t PlainFileReader::read(char *buffer, std::size_t capacity)
{
    return descriptor::Read(descriptor_, buffer, capacity);
}

} // namespace menumaker
