/*
 * Checks what happens to the pair hangarg.mnu and hangarg.txt when a writer was killed midway or
 * two writers meet. The first tests plant temporaries by name, ask which of them count as
 * leftovers of a side and let a new Make clear them. The later ones hold the pair's lock on a
 * second thread while each kind of writer tries, then let go and let it try again. An Axis model
 * supplies the table, and contents are compared with what the two build functions give for it.
 */
#include "file_helpers.h"
#include "formats/file_lock.h"
#include "formats/file_pair.h"
#include "formats/file_system_error.h"
#include "formats/make_files.h"
#include "formats/menu_file.h"
#include "formats/settings_file.h"

#include <algorithm>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

using namespace menumaker;
using namespace menumaker::testing;
namespace fs = std::filesystem;

namespace {

using menumaker::testing::PrintTo;

// The names in `directory`, sorted.
std::vector<std::string> Names(const fs::path &directory)
{
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> FileNames(const std::vector<fs::path> &paths)
{
    std::vector<std::string> names;
    for (const fs::path &path : paths)
        names.push_back(path.filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Axis's two files as an earlier Make left them.
void WriteEarlierFiles(const TemporaryDirectory &dir)
{
    WriteBytes(dir / "hangarg.mnu", "earlier menu");
    WriteBytes(dir / "hangarg.txt", "earlier settings");
}

struct LeftoverCase
{
    const char *name;
    std::vector<std::string> files; // beside hangarg.mnu and hangarg.txt, before an Axis Make
    // In sorted order, because it is compared with the sorted output of FileNames.
    std::vector<std::string> removed;
};

class MakeAfterAKill : public ::testing::TestWithParam<LeftoverCase>
{};

} // namespace

TEST_P(MakeAfterAKill, RemovesOnlyTheTemporariesOfItsOwnPair)
{
    const LeftoverCase &c = GetParam();
    TemporaryDirectory dir;
    WriteEarlierFiles(dir);
    for (const std::string &name : c.files)
        WriteBytes(dir / name, "left");
    // Asked before Make runs, so that the list reported here and the one Make removes are both
    // held against the same expectation.
    EXPECT_EQ(FileNames(LeftoverTemporaries(dir.path(), Side::Axis)), c.removed);

    const EditorModel model = AxisTable();
    const Result<MadeFiles> made = MakeMenuAndSettingsFiles(model.table(), dir.path());
    ASSERT_TRUE(made.ok()) << made.message();
    EXPECT_EQ(FileNames(made->leftoversRemoved), c.removed);
    // Whatever is not to be removed has to survive. For AmongOthers that is hangara.txt.tmp-5-0-0
    // and the pair itself; a lock file or a new temporary would also show up as a difference.
    std::vector<std::string> kept{"hangarg.mnu", "hangarg.txt"};
    for (const std::string &name : c.files)
        if (std::find(c.removed.begin(), c.removed.end(), name) == c.removed.end())
            kept.push_back(name);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Names(dir.path()), kept);
    EXPECT_EQ(ReadBytes(dir / "hangarg.mnu"), BuildMenuFile(model.table()).value());
    EXPECT_EQ(ReadBytes(dir / "hangarg.txt"), BuildSettingsFile(model.table()).value());
    EXPECT_TRUE(LeftoverTemporaries(dir.path(), Side::Axis).empty());
}

// A leftover is named after one of the side's two files, followed by .tmp- and exactly three
// numbers joined by dashes. The names in OtherNamesStay depart from that: another side, two or
// four numbers, a suffix, a letter, an extra dash, a prefix, another extension, no numbers at all.
INSTANTIATE_TEST_SUITE_P(
    Folders, MakeAfterAKill,
    ::testing::Values(LeftoverCase{"Nothing", {}, {}},
                      LeftoverCase{"KilledWhileWritingTheMenu",
                                   {"hangarg.mnu.tmp-4711-0-0"},
                                   {"hangarg.mnu.tmp-4711-0-0"}},
                      LeftoverCase{"KilledWhileWritingBoth",
                                   {"hangarg.mnu.tmp-12-3-0", "hangarg.txt.tmp-12-4-1"},
                                   {"hangarg.mnu.tmp-12-3-0", "hangarg.txt.tmp-12-4-1"}},
                      LeftoverCase{"OtherNamesStay",
                                   {"hangara.mnu.tmp-1-0-0", "hangarb.txt.tmp-1-0-0",
                                    "hangarg.mnu.tmp-1-0", "hangarg.mnu.tmp-1-0-0-0",
                                    "hangarg.mnu.tmp-1-0-0.bak", "hangarg.mnu.tmp-a-0-0",
                                    "hangarg.mnu.tmp--1-0-0", "xhangarg.mnu.tmp-1-0-0",
                                    "hangarg.pic.tmp-1-0-0", "hangarg.mnu.tmp-"},
                                   {}},
                      LeftoverCase{"AmongOthers",
                                   {"hangara.txt.tmp-5-0-0", "hangarg.txt.tmp-5-0-0"},
                                   {"hangarg.txt.tmp-5-0-0"}}),
    CaseName());

// Killed between putting the menu file in place and the settings file: the menu file is new,
// the settings file old, and the new settings wait in their temporary.
TEST(InterruptedMake, IsToldFromTheTemporaryItLeft)
{
    TemporaryDirectory dir;
    EditorModel model = AxisTable();
    ASSERT_TRUE(MakeMenuAndSettingsFiles(model.table(), dir.path()).ok());
    // Changes the table after the first Make, so that the new menu file and the old settings file
    // really disagree.
    model.setRowRect(0, {1, 2, 3, 4});
    WriteBytes(dir / "hangarg.mnu", BuildMenuFile(model.table()).value());
    WriteBytes(dir / "hangarg.txt.tmp-99-1-0", BuildSettingsFile(model.table()).value());

    const std::vector<fs::path> leftovers = LeftoverTemporaries(dir.path(), Side::Axis);
    ASSERT_EQ(FileNames(leftovers), std::vector<std::string>{"hangarg.txt.tmp-99-1-0"});
    EXPECT_EQ(InterruptedMakeMessage(leftovers),
              "An earlier Make was cut short and left \"hangarg.txt.tmp-99-1-0\": the menu file "
              "and the settings file beside it may hold different tables.");
    EXPECT_TRUE(LeftoverTemporaries(dir.path(), Side::Usa).empty());

    const Result<MadeFiles> made = MakeMenuAndSettingsFiles(model.table(), dir.path());
    ASSERT_TRUE(made.ok()) << made.message();
    EXPECT_EQ(FileNames(made->leftoversRemoved),
              std::vector<std::string>{"hangarg.txt.tmp-99-1-0"});
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"hangarg.mnu", "hangarg.txt"}));
}

namespace {

struct WriterCase
{
    const char *name;
    std::function<Status(const MenuTable &, const fs::path &)> write;
    // The files this writer replaces; the other one of the pair must keep its earlier contents.
    std::vector<std::string> written;
};

class SecondWriter : public ::testing::TestWithParam<WriterCase>
{};

// Another writer of the pair, holding its lock on a thread of its own until told to let go.
class OtherWriter
{
public:
    explicit OtherWriter(const fs::path &directory)
        : thread_([this, directory] {
              // The lock is a local of the thread's function: it is taken, the outcome is reported
              // through holding_, and it is released when the function returns after letGo_ is
              // set. The outcome is sent on failure too, so that holds() gets an answer either
              // way.
              Result<FileLock> lock = LockPair(directory, Side::Axis);
              holding_.set_value(lock.ok());
              letGo_.get_future().wait();
          })
    {}
    ~OtherWriter()
    {
        // Has to come before the join: the thread ends only once letGo_ is set.
        letGo();
        thread_.join();
    }
    // May be called once only, since a promise hands out its future a single time.
    bool holds() { return holding_.get_future().get(); }
    void letGo()
    {
        // The test and the destructor both get here, and setting a promise twice throws.
        if (!released_)
            letGo_.set_value();
        released_ = true;
    }

private:
    std::promise<bool> holding_;
    std::promise<void> letGo_;
    bool released_ = false;
    // Declared last, so that the promises exist before the thread that uses them starts: members
    // are initialized in order of declaration.
    std::thread thread_;
};

} // namespace

TEST_P(SecondWriter, WaitsThenSaysAnotherProgramIsWriting)
{
    const WriterCase &c = GetParam();
    TemporaryDirectory dir;
    WriteEarlierFiles(dir);
    const EditorModel model = AxisTable();

    OtherWriter other(dir.path());
    // Waits until the other thread has tried for the lock, so the write below cannot get there
    // first.
    ASSERT_TRUE(other.holds());
    const Status refused = c.write(model.table(), dir.path());
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.message(),
              "Another program is writing \"hangarg.mnu\" and \"hangarg.txt\" in " +
                  Quoted(dir.path()) +
                  " (it holds \"hangarg.lock\"); neither file was changed. Try again when it "
                  "is done.");
    EXPECT_EQ(ReadBytes(dir / "hangarg.mnu"), "earlier menu");
    EXPECT_EQ(ReadBytes(dir / "hangarg.txt"), "earlier settings");

    // This only signals: the thread may still hold the lock for a moment when the next write
    // starts, so the test counts on writers waiting a little before they give up.
    other.letGo();
    const Status written = c.write(model.table(), dir.path());
    ASSERT_TRUE(written.ok()) << written.message();
    const std::string menu = BuildMenuFile(model.table()).value();
    const std::string settings = BuildSettingsFile(model.table()).value();
    for (const auto &[name, bytes] :
         {std::pair{"hangarg.mnu", &menu}, std::pair{"hangarg.txt", &settings}}) {
        // A file that this writer does not write must differ from the new bytes. For
        // SettingsAlone, hangarg.mnu is not in the list, so the comparison has to come out false.
        const bool expected = std::count(c.written.begin(), c.written.end(), name) > 0;
        EXPECT_EQ(ReadBytes(dir / name) == *bytes, expected) << name;
    }
    // The lock goes with its holder.
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"hangarg.mnu", "hangarg.txt"}));
}

INSTANTIATE_TEST_SUITE_P(
    Writers, SecondWriter,
    ::testing::Values(WriterCase{"Make",
                                 [](const MenuTable &table, const fs::path &directory) {
                                     return MakeMenuAndSettingsFiles(table, directory).status();
                                 },
                                 {"hangarg.mnu", "hangarg.txt"}},
                      WriterCase{"MenuFileAlone",
                                 [](const MenuTable &table, const fs::path &directory) {
                                     return WriteMenuFile(table, directory);
                                 },
                                 {"hangarg.mnu"}},
                      WriterCase{"SettingsAlone",
                                 [](const MenuTable &table, const fs::path &directory) {
                                     return SaveSettings(table, directory);
                                 },
                                 {"hangarg.txt"}}),
    CaseName());

// A lock file left by a holder that died holds nothing.
TEST(PairLock, AFileLeftByADeadHolderDoesNotBlock)
{
    TemporaryDirectory dir;
    WriteBytes(dir / "hangarg.lock", "");
    // With no time to wait, the lock must be free at the first try.
    const Result<FileLock> lock = LockPair(dir.path(), Side::Axis, std::chrono::milliseconds(0));
    EXPECT_TRUE(lock.ok()) << lock.message();
}
