/*
 * Checks that WriteFileAtomically either puts the whole new content in place or fails with a
 * message that names the file and leaves what was there. The tests work in temporary directories
 * and use Listing to show that no helper file stays behind. The last one carries the same rule
 * through WriteMenuFile and SaveSettings in a folder that cannot be written, and gives up root's
 * rights in a child process where the tests run as root.
 */
#include "file_helpers.h"
#include "formats/atomic_file.h"
#include "formats/menu_file.h"
#include "formats/settings_file.h"

#include <functional>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace menumaker;
using namespace menumaker::testing;
namespace fs = std::filesystem;

namespace {

#ifndef _WIN32
constexpr uid_t kNobody = 65534;

// Runs `check` in a child process without root's right to write anywhere; the test then
// sees real permission errors even when it runs as root. The check's result is the exit code.
bool PassesWithoutPrivileges(const std::function<bool()> &check)
{
    // Without root's rights the check can run right here, with no child process.
    if (geteuid() != 0)
        return check();
    const pid_t child = fork();
    if (child == 0) {
        // The group has to change first: once the user id is no longer root's, the process may not
        // change its group. Exit code 2 keeps a failed change apart from a failed check.
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0)
            _exit(2);
        // _exit ends the child on the spot, so it neither goes on to run the remaining tests nor
        // writes out output buffers copied from the parent.
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit code and counts as a failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
#endif

} // namespace

TEST(AtomicFile, CreatesTheFileAndLeavesNothingElse)
{
    TemporaryDirectory dir;
    // The length is given because the text starts with a zero byte, at which a plain literal would
    // end and leave an empty string.
    ASSERT_TRUE(WriteFileAtomically(dir / "a.bin", std::string("\0\1\2", 3)).ok());
    EXPECT_EQ(ReadBytes(dir / "a.bin"), std::string("\0\1\2", 3));
    EXPECT_EQ(Listing(dir.path()), "a.bin\n");
    const auto perms = fs::status(dir / "a.bin").permissions();
    EXPECT_NE(perms & fs::perms::owner_write, fs::perms::none);
    EXPECT_NE(perms & fs::perms::others_read, fs::perms::none) << "not a private temporary";
}

TEST(AtomicFile, ReplacingKeepsTheFilesPermissions)
{
    TemporaryDirectory dir;
    // Longer than the new content, so that any leftover of the old bytes would show.
    WriteBytes(dir / "a.bin", "old and longer");
    // Differs from what a new file gets, which the test above requires to be readable by others,
    // so the permissions cannot match by chance.
    fs::permissions(dir / "a.bin", fs::perms::owner_read | fs::perms::owner_write);
    // Windows keeps no permissions for group and others; the file stays as it says.
    const fs::perms before = fs::status(dir / "a.bin").permissions();
    ASSERT_TRUE(WriteFileAtomically(dir / "a.bin", "new").ok());
    EXPECT_EQ(ReadBytes(dir / "a.bin"), "new");
    EXPECT_EQ(fs::status(dir / "a.bin").permissions(), before);
#ifndef _WIN32
    EXPECT_EQ(before, fs::perms::owner_read | fs::perms::owner_write);
#endif
}

TEST(AtomicFile, FolderInTheWayIsRefused)
{
    TemporaryDirectory dir;
    fs::create_directory(dir / "hangarg.mnu");
    const Status status = WriteFileAtomically(dir / "hangarg.mnu", "x");
    ASSERT_FALSE(status.ok());
    EXPECT_TRUE(Contains(status.message(), "hangarg.mnu\": a folder of that name is in the way"))
        << status.message();
    EXPECT_TRUE(fs::is_directory(dir / "hangarg.mnu"));
    EXPECT_EQ(Listing(dir.path()), "hangarg.mnu\n");
}

TEST(AtomicFile, ReadOnlyTargetIsLeftAlone)
{
    TemporaryDirectory dir;
    WriteBytes(dir / "hangarg.txt", "protected");
    // On POSIX systems, replacing a file by renaming another over it needs write permission on the
    // folder only, so a file's own read-only mark does not stop that.
    fs::permissions(dir / "hangarg.txt", fs::perms::owner_read);
    const Status status = WriteFileAtomically(dir / "hangarg.txt", "x");
    ASSERT_FALSE(status.ok());
    EXPECT_TRUE(Contains(status.message(), "the file is read-only")) << status.message();
    EXPECT_EQ(ReadBytes(dir / "hangarg.txt"), "protected");
    EXPECT_EQ(Listing(dir.path()), "hangarg.txt\n");
}

TEST(AtomicFile, MissingDirectoryGivesTheSystemsReason)
{
    TemporaryDirectory dir;
    // The folder "no" does not exist and must not be created on the way.
    const Status status = WriteFileAtomically(dir / "no" / "a.bin", "x");
    ASSERT_FALSE(status.ok());
    EXPECT_TRUE(Contains(status.message(), "a.bin\": No such file or directory"))
        << status.message();
}

TEST(AtomicFile, FoldersOfAnyNameAreWrittenAndNamedInUtf8)
{
    TemporaryDirectory dir;
    const fs::path folder = dir.path() / fs::path(u8"J\u00E4ger \u0416");
    ASSERT_TRUE(fs::create_directory(folder));
    ASSERT_TRUE(WriteFileAtomically(folder / "a.bin", "x").ok());
    EXPECT_EQ(ReadBytes(folder / "a.bin"), "x");

    // A folder in the way is an easy way to get a message that contains the path; its ä and Ж must
    // then appear as the UTF-8 bytes C3 A4 and D0 96.
    fs::create_directory(folder / "b.bin");
    const Status status = WriteFileAtomically(folder / "b.bin", "x");
    ASSERT_FALSE(status.ok());
    EXPECT_TRUE(Contains(status.message(), "J\xC3\xA4ger \xD0\x96")) << status.message();
}

TEST(AtomicFile, ReadOnlyDirectoryFailsCleanly)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no read-only folders: their read-only attribute does not stop "
                    "files from being created in them.";
#else
    TemporaryDirectory dir;
    // Everyone may read and enter the folder, so the child without privileges can reach it and
    // fails only for want of write permission.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
    EditorModel model;
    model.SelectSide(Side::Axis);
    ASSERT_TRUE(WriteMenuFile(model.table(), dir.path()).ok());
    ASSERT_TRUE(SaveSettings(model.table(), dir.path()).ok());
    const std::string menu = ReadBytes(dir / "hangarg.mnu");
    const std::string settings = ReadBytes(dir / "hangarg.txt");
    // Changes the table after the files are written, so that a save that got through would alter
    // their bytes.
    model.setRowText(0, RowField::Left, "99");
    fs::permissions(dir.path(), fs::perms::owner_write | fs::perms::group_write,
                    fs::perm_options::remove);

    // The check returns one bool because a GoogleTest failure recorded in the child would never
    // reach the parent.
    EXPECT_TRUE(PassesWithoutPrivileges([&] {
        const Status menuStatus = WriteMenuFile(model.table(), dir.path());
        const Status settingsStatus = SaveSettings(model.table(), dir.path());
        return !menuStatus.ok() && Contains(menuStatus.message(), "Permission denied") &&
               Contains(menuStatus.message(), "hangarg.mnu") && !settingsStatus.ok() &&
               Contains(settingsStatus.message(), "hangarg.txt");
    }));
    EXPECT_EQ(ReadBytes(dir / "hangarg.mnu"), menu);
    EXPECT_EQ(ReadBytes(dir / "hangarg.txt"), settings);
    // Only the lengths are compared, as a directory is listed in no particular order; the two
    // names with their line ends make 24 characters.
    EXPECT_EQ(Listing(dir.path()).size(), std::string("hangarg.mnu\nhangarg.txt\n").size());
#endif
}
