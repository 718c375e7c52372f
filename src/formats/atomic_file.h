#pragma once

#include "base/result.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace menumaker {

// The new contents of one file, written in full and flushed to disk in a temporary file beside
// it, waiting to be renamed over it. A symbolic link is followed: the file it leads to is
// replaced, in that file's own folder, and the link stays. Dropped uncommitted, the temporary
// goes and the file stays as it was.
class PreparedReplacement
{
public:
    static Result<PreparedReplacement> prepare(const std::filesystem::path &target,
                                               std::string_view bytes);

    PreparedReplacement(PreparedReplacement &&) noexcept;
    PreparedReplacement &operator=(PreparedReplacement &&) noexcept;
    ~PreparedReplacement();

    // The name the file was asked for by, as messages name it.
    const std::filesystem::path &target() const;
    // Puts the new contents in place; once only.
    Status commit();

private:
    class Temporary;
    explicit PreparedReplacement(std::unique_ptr<Temporary> temporary);

    std::unique_ptr<Temporary> temporary_;
};

// Commits the replacements in order. When one fails, the message says which files already
// hold their new contents and which still hold their earlier ones.
Status CommitTogether(std::vector<PreparedReplacement> &replacements);

// Whether `name` is that of a temporary file PreparedReplacement makes for a file named
// `target` (in the same folder): "hangarg.mnu.tmp-PID-N-M".
bool IsTemporaryNameOf(const std::filesystem::path &name, const std::filesystem::path &target);

// Replaces the file at `target` with `bytes` as one PreparedReplacement. On failure the
// earlier file is untouched and no temporary is left behind.
Status WriteFileAtomically(const std::filesystem::path &target, std::string_view bytes);

} // namespace menumaker
