/*
 * Replaces files whole by writing the new bytes to a temporary file beside the target and renaming
 * it into place. Preparing follows links, checks what is there, writes, flushes and closes;
 * committing is then only a rename, so several files can be prepared before the first is changed.
 * Until its commit succeeds, a replacement owns its temporary file and removes it when destroyed,
 * which is how the early returns on failure clean up.
 */
#include "formats/atomic_file.h"

#include "formats/file_descriptor.h"
#include "formats/file_system_error.h"
#include "formats/link_chain.h"

#include <atomic>
#include <cerrno>
#include <string>
#include <string_view>
#include <utility>

namespace fs = std::filesystem;

namespace menumaker {

namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";

// Adds to the target's full path, so the temporary lies in the same folder and the rename stays
// within one file system. The counter is shared by all threads and moves on with each attempt:
// process 812 may try "a.mnu.tmp-812-0-0", then "a.mnu.tmp-812-1-1".
fs::path TemporaryNameFor(const fs::path &target, int attempt)
{
    static std::atomic<unsigned> counter{0};
    fs::path name = target;
    name += std::string(kTemporaryMark) + std::to_string(descriptor::ProcessId()) + "-" +
            std::to_string(counter++) + "-" + std::to_string(attempt);
    return name;
}

// A file opened for writing that is removed again unless committed.
class TemporaryFile
{
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;
    ~TemporaryFile()
    {
        // Closed first, since Windows may refuse to remove a file that is still open. The path is
        // set only once creation succeeded, so a file somebody else made under a candidate name is
        // not removed.
        close();
        if (!path_.empty() && !committed_) {
            std::error_code ignored;
            fs::remove(path_, ignored);
        }
    }

    // Creates a file of a name nobody else has; errno on failure.
    int create(const fs::path &target, fs::perms permissions)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const fs::path candidate = TemporaryNameFor(target, attempt);
            const int created = descriptor::CreateNew(candidate, permissions);
            if (created >= 0) {
                fd_ = created;
                path_ = candidate;
                return 0;
            }
            // CreateNew gives a descriptor or a negated errno. Only a name already taken is worth
            // another try; any other error would meet the next name too.
            if (created != -EEXIST)
                return -created;
        }
        return EEXIST;
    }

    int write(std::string_view bytes) { return descriptor::WriteAll(fd_, bytes); }

    int flushAndClose()
    {
        // When the flush fails the descriptor stays open, and the destructor closes it.
        if (const int code = descriptor::FlushToDisk(fd_))
            return code;
        return close();
    }

    const fs::path &path() const { return path_; }
    void commit() { committed_ = true; }

private:
    int close()
    {
        if (fd_ < 0)
            return 0;
        // The descriptor is forgotten before the result is known, so the destructor cannot close
        // the same number again after the system has given it to another file.
        return descriptor::Close(std::exchange(fd_, -1));
    }

    fs::path path_;
    int fd_ = -1;
    bool committed_ = false;
};

} // namespace

// Compares file names only, not folders. For the target "a.mnu", "a.mnu.tmp-12-0-3" passes;
// "a.mnu.tmp-12--3" fails at the second dash, and "a.mnu.tmp-12-0-" because it ends outside a
// number.
bool IsTemporaryNameOf(const fs::path &name, const fs::path &target)
{
    const fs::path::string_type prefix =
        target.filename().native() + fs::path(kTemporaryMark).native();
    const fs::path::string_type candidate = name.filename().native();
    if (candidate.size() <= prefix.size() || candidate.compare(0, prefix.size(), prefix) != 0)
        return false;
    // Three numbers joined by dashes.
    int numbers = 0;
    bool inNumber = false;
    for (auto c = candidate.begin() + static_cast<std::ptrdiff_t>(prefix.size());
         c != candidate.end(); ++c) {
        if (*c >= '0' && *c <= '9') {
            // Counted at its first digit, so a number of several digits counts once.
            numbers += inNumber ? 0 : 1;
            inNumber = true;
        } else if (*c == '-' && inNumber) {
            inNumber = false;
        } else {
            return false;
        }
    }
    return inNumber && numbers == 3;
}

// What a replacement holds on the heap: TemporaryFile cannot be copied or moved, but the pointer
// to it can, which lets a PreparedReplacement be returned and kept in a vector.
class PreparedReplacement::Temporary
{
public:
    explicit Temporary(fs::path target) : target(std::move(target)) {}

    fs::path target;      // as asked for
    fs::path destination; // the file itself, at the end of any links
    TemporaryFile file;
};

PreparedReplacement::PreparedReplacement(std::unique_ptr<Temporary> temporary)
    : temporary_(std::move(temporary))
{}
// Defaulted here because the unique_ptr needs the complete Temporary to destroy it. A replacement
// that was moved from holds null, so neither target() nor commit() may be called on it.
PreparedReplacement::PreparedReplacement(PreparedReplacement &&) noexcept = default;
PreparedReplacement &PreparedReplacement::operator=(PreparedReplacement &&) noexcept = default;
PreparedReplacement::~PreparedReplacement() = default;

const fs::path &PreparedReplacement::target() const
{
    return temporary_->target;
}

Result<PreparedReplacement> PreparedReplacement::prepare(const fs::path &target,
                                                         std::string_view bytes)
{
    const Result<LinkTarget> followed = FollowLinks(target);
    if (!followed)
        return Status::failure(CannotWrite(target, followed.message()));
    const LinkTarget &link = followed.value();

    std::error_code error;
    const fs::file_status status = fs::status(link.path, error);
    // For a file that does not exist yet; an existing one passes its own permissions on to its
    // replacement.
    fs::perms permissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::group_write | fs::perms::others_read |
                            fs::perms::others_write;
    if (fs::is_directory(status))
        return Status::failure(CannotWrite(target, "a folder of that name is in the way"));
    if (fs::exists(status)) {
        if (!fs::is_regular_file(status))
            return Status::failure(CannotWrite(target, "it is not a plain file"));
        // On POSIX a rename needs write permission on the folder, not on the file, so without this
        // check a read-only file would be replaced all the same.
        if ((status.permissions() & fs::perms::owner_write) == fs::perms::none)
            return Status::failure(CannotWrite(target, "the file is read-only"));
        permissions = status.permissions();
    }

    auto temporary = std::make_unique<Temporary>(target);
    temporary->destination = link.path;
    if (const int code = temporary->file.create(link.path, permissions))
        return Status::failure(CannotWrite(target, SystemReason(code)));
    if (const int code = temporary->file.write(bytes))
        return Status::failure(CannotWrite(target, SystemReason(code)));
    // The bytes must reach the disk before the rename, or a crash could leave the target's name on
    // a file with incomplete contents.
    if (const int code = temporary->file.flushAndClose())
        return Status::failure(CannotWrite(target, SystemReason(code)));
    return PreparedReplacement(std::move(temporary));
}

Status PreparedReplacement::commit()
{
    std::error_code error;
    fs::rename(temporary_->file.path(), temporary_->destination, error);
    if (error)
        return Status::failure(CannotWrite(temporary_->target, error.message()));
    // Only after the rename has succeeded; until then the destructor must still remove the
    // temporary.
    temporary_->file.commit();
    return Status::success();
}

Status CommitTogether(std::vector<PreparedReplacement> &replacements)
{
    for (std::size_t i = 0; i < replacements.size(); ++i) {
        Status status = replacements[i].commit();
        if (status.ok())
            continue;
        std::string message = status.message();
        if (i == 0) {
            if (replacements.size() > 1)
                message += " None of the files was changed.";
            return Status::failure(std::move(message));
        }
        // Earlier commits are not undone. If the second of three fails, the message lists the
        // first as new and the second and third as unchanged.
        for (std::size_t done = 0; done < i; ++done)
            message += " " + Quoted(replacements[done].target()) + " holds the new contents;";
        for (std::size_t left = i; left < replacements.size(); ++left)
            message +=
                " " + Quoted(replacements[left].target()) + " still holds its earlier contents;";
        // Turns the semicolon after the last name into a full stop.
        message.back() = '.';
        return Status::failure(std::move(message));
    }
    return Status::success();
}

Status WriteFileAtomically(const fs::path &target, std::string_view bytes)
{
    Result<PreparedReplacement> replacement = PreparedReplacement::prepare(target, bytes);
    if (!replacement.ok())
        return replacement.status();
    return std::move(replacement).value().commit();
}

} // namespace menumaker
