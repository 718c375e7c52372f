/*
 * Checks that making the menu and settings files changes both or, when either is blocked
 * beforehand, neither. One group blocks a file before Make starts and checks the message and the
 * bytes left behind. The CommitTogether tests work a level lower: they prepare the replacements,
 * block a target only then, and see how a failure at the first or the second file is reported.
 * Several tests also list the folder to show that no temporary is left.
 */
#include "file_helpers.h"
#include "formats/atomic_file.h"
#include "formats/file_system_error.h"
#include "formats/make_files.h"
#include "formats/menu_file.h"
#include "formats/settings_file.h"

#include <functional>
#include <gtest/gtest.h>

using namespace menumaker;
using namespace menumaker::testing;
namespace fs = std::filesystem;

namespace {

using menumaker::testing::PrintTo;

const std::string kEarlierMenu = "earlier menu";
const std::string kEarlierSettings = "earlier\r\nsettings\r\n";

struct ObstacleCase
{
    const char *name;
    const char *blocked; // the file that cannot be written
    std::function<void(const fs::path &)> block;
    std::string reason;
};

void MakeReadOnly(const fs::path &file)
{
    // Replaces all permissions but leaves the file readable, so that its contents can still be
    // compared. On POSIX a rename ignores the target's own permissions, so the refusal cannot be
    // left to the rename.
    fs::permissions(file, fs::perms::owner_read);
}

void ReplaceByFolder(const fs::path &file)
{
    // The file goes first, as a folder cannot be made where a file has the name.
    fs::remove(file);
    fs::create_directory(file);
}

} // namespace

class MakeWithObstacle : public ::testing::TestWithParam<ObstacleCase>
{};

TEST_P(MakeWithObstacle, ChangesNeitherFileAndSaysSo)
{
    const ObstacleCase &c = GetParam();
    TemporaryDirectory dir;
    WriteBytes(dir / "hangarg.mnu", kEarlierMenu);
    WriteBytes(dir / "hangarg.txt", kEarlierSettings);
    c.block(dir / c.blocked);

    const auto status = MakeMenuAndSettingsFiles(AxisTable().table(), dir.path());
    ASSERT_FALSE(status.ok());
    EXPECT_TRUE(Contains(status.message(),
                         "Cannot write " + Quoted(dir / c.blocked) + ": " + c.reason + "."))
        << status.message();
    EXPECT_TRUE(Contains(status.message(), "Neither hangarg.mnu nor hangarg.txt was changed."))
        << status.message();
    for (const auto &[name, earlier] :
         {std::pair{"hangarg.mnu", kEarlierMenu}, std::pair{"hangarg.txt", kEarlierSettings}}) {
        // The blocked file may now be a folder, which has no bytes to read.
        if (fs::is_regular_file(dir / name)) {
            EXPECT_EQ(ReadBytes(dir / name), earlier) << name;
        }
    }
    // A folder in the way keeps the file's name, so 24 characters are expected in each case; a
    // temporary or a lock file would add to them.
    EXPECT_EQ(Listing(dir.path()).size(), std::string("hangarg.mnu\nhangarg.txt\n").size())
        << Listing(dir.path());
}

INSTANTIATE_TEST_SUITE_P(
    Files, MakeWithObstacle,
    ::testing::Values(
        ObstacleCase{"ReadOnlySettings", "hangarg.txt", MakeReadOnly, "the file is read-only"},
        ObstacleCase{"FolderForSettings", "hangarg.txt", ReplaceByFolder,
                     "a folder of that name is in the way"},
        ObstacleCase{"ReadOnlyMenu", "hangarg.mnu", MakeReadOnly, "the file is read-only"},
        ObstacleCase{"FolderForMenu", "hangarg.mnu", ReplaceByFolder,
                     "a folder of that name is in the way"}),
    CaseName());

TEST(MakeFiles, WritesBothFilesAndNothingElse)
{
    TemporaryDirectory dir;
    WriteBytes(dir / "hangarg.mnu", kEarlierMenu);
    WriteBytes(dir / "hangarg.txt", kEarlierSettings);
    const EditorModel model = AxisTable();
    ASSERT_TRUE(MakeMenuAndSettingsFiles(model.table(), dir.path()).ok());
    EXPECT_EQ(ReadBytes(dir / "hangarg.mnu"), BuildMenuFile(model.table()).value());
    EXPECT_EQ(ReadBytes(dir / "hangarg.txt"), BuildSettingsFile(model.table()).value());
    EXPECT_EQ(Listing(dir.path()).size(), std::string("hangarg.mnu\nhangarg.txt\n").size());
}

// The second of two renames failing after the first succeeded: a folder that took the
// settings file's place after both were prepared.
TEST(CommitTogether, SaysWhichFileIsNewAndWhichIsOld)
{
    TemporaryDirectory dir;
    WriteBytes(dir / "hangarg.mnu", kEarlierMenu);
    WriteBytes(dir / "hangarg.txt", kEarlierSettings);
    std::vector<PreparedReplacement> replacements;
    for (const auto &[name, bytes] :
         {std::pair{"hangarg.mnu", "new menu"}, std::pair{"hangarg.txt", "new\r\nsettings\r\n"}}) {
        Result<PreparedReplacement> prepared = PreparedReplacement::prepare(dir / name, bytes);
        ASSERT_TRUE(prepared.ok()) << prepared.message();
        replacements.push_back(std::move(prepared).value());
    }
    // Done after preparing, so that it is the commit that meets the obstacle. hangarg.mnu comes
    // first in the list and is already replaced by then.
    ReplaceByFolder(dir / "hangarg.txt");
    WriteBytes(dir / "hangarg.txt" / "keep", "x");

    const Status status = CommitTogether(replacements);
    ASSERT_FALSE(status.ok());
    EXPECT_TRUE(Contains(status.message(), "Cannot write " + Quoted(dir / "hangarg.txt") + ": "))
        << status.message();
    EXPECT_TRUE(Contains(status.message(),
                         Quoted(dir / "hangarg.mnu") + " holds the new contents; " +
                             Quoted(dir / "hangarg.txt") + " still holds its earlier contents."))
        << status.message();
    EXPECT_EQ(ReadBytes(dir / "hangarg.mnu"), "new menu");
    EXPECT_EQ(ReadBytes(dir / "hangarg.txt" / "keep"), "x");

    // Destroys the prepared replacements before the folder is listed, because the one that was not
    // put in place may have its temporary until then.
    replacements.clear();
    EXPECT_EQ(Listing(dir.path()).size(), std::string("hangarg.mnu\nhangarg.txt\n").size())
        << Listing(dir.path());
}

TEST(CommitTogether, FirstFailingChangesNothing)
{
    TemporaryDirectory dir;
    WriteBytes(dir / "a", "old a");
    WriteBytes(dir / "b", "old b");
    std::vector<PreparedReplacement> replacements;
    for (const char *name : {"a", "b"})
        replacements.push_back(PreparedReplacement::prepare(dir / name, "new").value());
    // The obstacle is at the first target this time, so nothing has been replaced when the commit
    // fails, and b must be left alone.
    ReplaceByFolder(dir / "a");
    WriteBytes(dir / "a" / "keep", "x");

    const Status status = CommitTogether(replacements);
    EXPECT_TRUE(Contains(status.message(), "None of the files was changed.")) << status.message();
    EXPECT_EQ(ReadBytes(dir / "b"), "old b");
}
