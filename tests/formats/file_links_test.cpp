/*
 * Checks how the Axis pair, hangarg.mnu and hangarg.txt, is written and read when names in the
 * folder are symbolic links. One test makes both files through working links and compares the
 * bytes where the links lead. The parameterized test turns hangarg.txt into a link that leads
 * nowhere and expects Make and load to report the same problem. The tests first probe whether
 * links can be made and skip themselves where they cannot.
 */
#include "file_helpers.h"
#include "formats/file_system_error.h"
#include "formats/make_files.h"
#include "formats/menu_file.h"
#include "formats/settings_file.h"

#include <functional>
#include <gtest/gtest.h>

using namespace menumaker;
using namespace menumaker::testing;
using menumaker::testing::PrintTo;
namespace fs = std::filesystem;

namespace {

// Symbolic links need a privilege or developer mode on Windows.
bool CanLink(const fs::path &directory)
{
    // The target need not exist, as making a link does not look at it. The removal gets an error
    // code of its own, so that it cannot overwrite the result returned below.
    std::error_code error;
    fs::create_symlink("probe-target", directory / "probe", error);
    std::error_code ignored;
    fs::remove(directory / "probe", ignored);
    return !error;
}

// A macro because GTEST_SKIP returns from the function it stands in, which has to be the test body
// itself; from a helper function the test would go on.
#define REQUIRE_LINKS(dir)                                                                         \
    if (!CanLink((dir).path()))                                                                    \
    GTEST_SKIP() << "this system does not let the tests make symbolic links"

} // namespace

TEST(FileLinks, MakeReplacesWhatTheLinksLeadToAndKeepsTheLinks)
{
    TemporaryDirectory dir;
    REQUIRE_LINKS(dir);
    fs::create_directories(dir / "host" / "menus");
    fs::create_directory(dir / "work");
    WriteBytes(dir / "host" / "menus" / "hangarg.mnu", "earlier menu");
    WriteBytes(dir / "host" / "hangarg.txt", "earlier settings");
    // A relative link, and an absolute link to a relative one.
    fs::create_symlink(fs::path("..") / "host" / "menus" / "hangarg.mnu",
                       dir / "work" / "hangarg.mnu");
    // A relative target counts from the folder that holds the link, so this one leads from
    // host/menus to host/hangarg.txt. work/hangarg.txt then reaches the same file in two hops.
    fs::create_symlink(fs::path("..") / "hangarg.txt", dir / "host" / "menus" / "settings");
    fs::create_symlink(dir / "host" / "menus" / "settings", dir / "work" / "hangarg.txt");

    const EditorModel model = AxisTable();
    const auto status = MakeMenuAndSettingsFiles(model.table(), dir / "work");
    ASSERT_TRUE(status.ok()) << status.message();

    // A rename onto a link's own path would turn it into an ordinary file, so the links, including
    // the middle one, are checked as well as the contents.
    EXPECT_TRUE(fs::is_symlink(dir / "work" / "hangarg.mnu"));
    EXPECT_TRUE(fs::is_symlink(dir / "work" / "hangarg.txt"));
    EXPECT_TRUE(fs::is_symlink(dir / "host" / "menus" / "settings"));
    EXPECT_EQ(ReadBytes(dir / "host" / "menus" / "hangarg.mnu"),
              BuildMenuFile(model.table()).value());
    EXPECT_EQ(ReadBytes(dir / "host" / "hangarg.txt"), BuildSettingsFile(model.table()).value());
    // Only lengths are compared, which leaves the order of the names open. Two names of 11
    // characters with a newline each give 24; a leftover temporary would give more.
    EXPECT_EQ(Listing(dir / "work").size(), std::string("hangarg.mnu\nhangarg.txt\n").size());
    EXPECT_EQ(Listing(dir / "host" / "menus").size(),
              std::string("hangarg.mnu\nsettings\n").size());
    EXPECT_EQ(Listing(dir / "host").size(), std::string("menus\nhangarg.txt\n").size());

    EditorModel loaded;
    loaded.SelectSide(Side::Axis);
    ASSERT_TRUE(LoadSettingsInto(loaded, dir / "work").ok());
    EXPECT_EQ(loaded.rowText(0, RowField::Left), "12");
}

struct BrokenLinkCase
{
    const char *name;
    // Makes hangarg.txt a link that leads nowhere; gives what the message must say.
    std::function<std::string(const fs::path &)> make;
};

class BrokenSettingsLink : public ::testing::TestWithParam<BrokenLinkCase>
{};

TEST_P(BrokenSettingsLink, IsReportedAsWhatItIsByMakeAndLoad)
{
    TemporaryDirectory dir;
    REQUIRE_LINKS(dir);
    const std::string problem = GetParam().make(dir.path());
    const fs::path settings = dir / "hangarg.txt";

    EditorModel model = AxisTable();
    const auto made = MakeMenuAndSettingsFiles(model.table(), dir.path());
    EXPECT_TRUE(Contains(made.message(), "Cannot write " + Quoted(settings) + ": " + problem))
        << made.message();
    // Nothing blocks the menu file itself, yet it must not appear: a settings file that cannot be
    // written holds back both.
    EXPECT_FALSE(fs::exists(dir / "hangarg.mnu"));

    // Copied before the load, to show that a failed load leaves the rows as they were.
    const std::vector<MenuRow> before = Rows(model);
    const Status loaded = LoadSettingsInto(model, dir.path());
    EXPECT_TRUE(Contains(loaded.message(), "Cannot read " + Quoted(settings) + ": " + problem))
        << loaded.message();
    EXPECT_EQ(Rows(model), before);
    EXPECT_TRUE(fs::is_symlink(settings));
}

INSTANTIATE_TEST_SUITE_P(
    Links, BrokenSettingsLink,
    ::testing::Values(BrokenLinkCase{"Dangling",
                                     [](const fs::path &dir) {
                                         fs::create_symlink(dir / "gone.txt", dir / "hangarg.txt");
                                         return "it is a link to " + Quoted(dir / "gone.txt") +
                                                ", which does not exist";
                                     }},
                      BrokenLinkCase{"DanglingAtTheEndOfAChain",
                                     [](const fs::path &dir) {
                                         // hangarg.txt leads to middle and middle to gone.txt. The
                                         // message names the end of the chain, not the next link.
                                         fs::create_symlink("middle", dir / "hangarg.txt");
                                         fs::create_symlink("gone.txt", dir / "middle");
                                         return "it is a link to " + Quoted(dir / "gone.txt") +
                                                ", which does not exist";
                                     }},
                      BrokenLinkCase{"Loop",
                                     [](const fs::path &dir) {
                                         fs::create_symlink("other", dir / "hangarg.txt");
                                         fs::create_symlink("hangarg.txt", dir / "other");
                                         return std::string("it is a loop of links");
                                     }},
                      BrokenLinkCase{"LinkToItself",
                                     [](const fs::path &dir) {
                                         fs::create_symlink("hangarg.txt", dir / "hangarg.txt");
                                         return std::string("it is a loop of links");
                                     }}),
    CaseName());
