/*
 * Makes a side's two files as one operation. Both contents are built in memory, the pair is
 * locked, old temporaries are cleared away, both replacements are prepared, and only then are they
 * committed together. A failure in building or preparing returns before the commit, with both
 * files as they were.
 */
#include "formats/make_files.h"

#include "formats/atomic_file.h"
#include "formats/file_pair.h"
#include "formats/menu_file.h"
#include "formats/settings_file.h"

#include <system_error>
#include <vector>

namespace menumaker {

Result<MadeFiles> MakeMenuAndSettingsFiles(const MenuTable &table,
                                           const std::filesystem::path &directory,
                                           const CodePage &codePage)
{
    // Building comes before the lock, so a table with a bad field is refused without touching the
    // disk or making others wait. It also refuses a table without a side, which is why
    // `*table.side` may be read below.
    Result<std::string> menu = BuildMenuFile(table, codePage);
    if (!menu.ok())
        return menu.status();
    Result<std::string> settings = BuildSettingsFile(table, codePage);
    if (!settings.ok())
        return settings.status();

    // Has to stay a named local: the lock is held until the function returns, after the commit.
    const Result<FileLock> lock = LockPair(directory, *table.side);
    if (!lock)
        return lock.status();
    MadeFiles made;
    // Done only under the lock, as the temporaries of a writer still at work would look the same.
    for (const std::filesystem::path &leftover : LeftoverTemporaries(directory, *table.side)) {
        std::error_code error;
        // A leftover that cannot be removed does not stop the Make; it is just missing from the
        // list.
        if (std::filesystem::remove(leftover, error))
            made.leftoversRemoved.push_back(leftover);
    }

    // Both files are written in full before either is put in place, so that a menu file never
    // stands beside the settings of another table.
    std::vector<PreparedReplacement> replacements;
    for (const auto &[name, bytes] :
         {std::pair{MenuFileName(*table.side), &menu.value()},
          std::pair{SettingsFileName(*table.side), &settings.value()}}) {
        Result<PreparedReplacement> prepared =
            PreparedReplacement::prepare(directory / name, *bytes);
        if (!prepared.ok())
            return Status::failure(prepared.message() + " Neither " +
                                   MenuFileName(*table.side).string() + " nor " +
                                   SettingsFileName(*table.side).string() + " was changed.");
        replacements.push_back(std::move(prepared).value());
    }
    if (Status committed = CommitTogether(replacements); !committed)
        return committed;
    return made;
}

} // namespace menumaker
