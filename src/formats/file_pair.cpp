/*
 * Treats a side's menu file and settings file as one unit: one lock covers both, and temporaries
 * left beside either are a sign that the two may not match. The lock's name is derived from the
 * menu file's name. Leftovers are looked for where the files really are, after any links.
 */
#include "formats/file_pair.h"

#include "formats/atomic_file.h"
#include "formats/file_system_error.h"
#include "formats/link_chain.h"
#include "formats/menu_file.h"
#include "formats/settings_file.h"

#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace menumaker {

fs::path PairLockFileName(Side side)
{
    return fs::path(MenuFileName(side)).replace_extension(".lock");
}

Result<FileLock> LockPair(const fs::path &directory, Side side, std::chrono::milliseconds wait)
{
    const Status busy = Status::failure(
        "Another program is writing " + Quoted(MenuFileName(side)) + " and " +
        Quoted(SettingsFileName(side)) + " in " + Quoted(directory) + " (it holds " +
        Quoted(PairLockFileName(side)) + "); neither file was changed. Try again when it is done.");
    Result<FileLock> lock = FileLock::acquire(directory / PairLockFileName(side), wait, busy);
    // acquire() hands back `busy` unchanged when the wait runs out, so comparing the messages
    // tells that case from a system error, which still needs the file names around it.
    if (!lock && lock.message() != busy.message())
        return Status::failure("Cannot write " + Quoted(directory / MenuFileName(side)) + " or " +
                               Quoted(directory / SettingsFileName(side)) + ": their lock file " +
                               Quoted(PairLockFileName(side)) +
                               " cannot be made: " + lock.message() + ".");
    return lock;
}

std::vector<fs::path> LeftoverTemporaries(const fs::path &directory, Side side)
{
    std::vector<fs::path> leftovers;
    for (const fs::path &name : {MenuFileName(side), SettingsFileName(side)}) {
        // The search goes on in the folder of the file a link leads to, which may not be
        // `directory`. A name whose links lead nowhere is passed over.
        const Result<LinkTarget> followed = FollowLinks(directory / name);
        if (!followed)
            continue;
        const fs::path &file = followed->path;
        std::error_code error;
        for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
             entry.increment(error)) {
            // An error from is_regular_file() skips just this entry, since increment() sets
            // `error` anew before the loop tests it. A folder that cannot be read ends the loop
            // without a failure.
            if (IsTemporaryNameOf(entry->path(), file) && entry->is_regular_file(error))
                leftovers.push_back(entry->path());
        }
    }
    return leftovers;
}

// Expects at least one leftover; with none, the sentence would have a gap where the names belong.
std::string InterruptedMakeMessage(const std::vector<fs::path> &leftovers)
{
    std::string names;
    for (const fs::path &leftover : leftovers)
        names += (names.empty() ? "" : ", ") + Quoted(leftover.filename());
    return "An earlier Make was cut short and left " + names +
           ": the menu file and the settings file beside it may hold different tables.";
}

} // namespace menumaker
