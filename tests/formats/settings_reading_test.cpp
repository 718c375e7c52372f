/*
 * Loads settings files from disk into an EditorModel and checks which encodings, line lengths and
 * kinds of file are taken or refused. A test puts hangarg.txt into a temporary folder, selects
 * Side::Axis and hands LoadSettingsInto the folder alone, so the side must be chosen first: the
 * file name comes from the model. ReadCase covers contents, and SpecialFileCase covers things at
 * that path that are not regular files. After a refusal the rows must equal a copy taken before
 * the load, so no half-read values may stay behind.
 */
#include "file_helpers.h"
#include "formats/file_system_error.h"
#include "formats/make_files.h"
#include "formats/menu_file.h"
#include "formats/settings_file.h"

#include <gtest/gtest.h>
#include <optional>
#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

using namespace menumaker;
using namespace menumaker::testing;
using menumaker::testing::PrintTo;
namespace fs = std::filesystem;

namespace {

using menumaker::testing::PrintTo;

// The 55 lines of an Axis settings file: `caption` first, then `value` for every other field.
std::vector<std::string> AxisLines(const std::string &caption, const std::string &value = "7")
{
    // Eleven rows of five fields make 55 lines, and index 0 is the caption of row 0.
    std::vector<std::string> lines(55, value);
    lines[0] = caption;
    return lines;
}

// `text` as UTF-16 with its byte-order mark.
std::string Utf16(const std::u16string &text, bool bigEndian)
{
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        // The braces list two characters, so a zero byte stays in the string: U+00E4 gives 00 E4
        // big-endian and E4 00 little-endian.
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

std::u16string Utf16Lines(const std::u16string &caption)
{
    std::u16string text = caption + u"\r\n";
    // Odd indexes end in CR LF and even ones in a lone CR, so both must count as one line end.
    // Index 54 is even, so the text ends in a single CR unit, which Utf16HalfACharacterAtTheEnd
    // relies on.
    for (int line = 1; line < 55; ++line)
        text += line % 2 ? u"7\r\n" : u"7\r";
    return text;
}

struct ReadCase
{
    const char *name;
    std::string (*bytes)();             // hangarg.txt, made in the test: some are megabytes
    std::optional<std::string> caption; // of row 1 once loaded; nothing: refused
    std::string expectedInMessage;
};

// Loads `bytes` as hangarg.txt into an Axis table: the status, and the table unchanged on
// failure.
Status LoadAxisFile(const std::string &bytes, EditorModel &model)
{
    TemporaryDirectory dir;
    WriteBytes(dir / "hangarg.txt", bytes);
    model.SelectSide(Side::Axis);
    // The copy is taken after SelectSide, which itself fills in the captions of the side; taken
    // earlier, it would differ from the table even when the load changed nothing.
    const std::vector<MenuRow> before = Rows(model);
    const Status status = LoadSettingsInto(model, dir.path());
    if (!status.ok()) {
        EXPECT_EQ(Rows(model), before);
    }
    return status;
}

} // namespace

class SettingsReading : public ::testing::TestWithParam<ReadCase>
{};

TEST_P(SettingsReading, ReadsTheEncodingAndRefusesWhatIsNoText)
{
    const ReadCase &c = GetParam();
    EditorModel model;
    const Status status = LoadAxisFile(c.bytes(), model);
    if (!c.caption) {
        ASSERT_FALSE(status.ok());
        EXPECT_TRUE(Contains(status.message(), "hangarg.txt\": " + c.expectedInMessage))
            << status.message();
        return;
    }
    ASSERT_TRUE(status.ok()) << status.message();
    EXPECT_EQ(model.rowText(0, RowField::Caption), *c.caption);
    EXPECT_EQ(model.rowText(0, RowField::Left), "7");
    // Row 10 takes the last five lines, so a value here shows that the load went on to the last
    // row.
    EXPECT_EQ(model.rowText(10, RowField::Height), "7");
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsReading,
    ::testing::Values(
        ReadCase{"Utf8WithMark",
                 [] { return "\xEF\xBB\xBF" + Lines(AxisLines("J\xC3\xA4ger \xE2\x82\xAC")); },
                 "J\xC3\xA4ger \xE2\x82\xAC", ""},
        ReadCase{"Utf16LittleEndian", [] { return Utf16(Utf16Lines(u"J\u00E4ger \u20AC"), false); },
                 "J\xC3\xA4ger \xE2\x82\xAC", ""},
        ReadCase{"Utf16BigEndian", [] { return Utf16(Utf16Lines(u"J\u00E4ger \u20AC"), true); },
                 "J\xC3\xA4ger \xE2\x82\xAC", ""},
        ReadCase{"Utf16SurrogatePair", [] { return Utf16(Utf16Lines(u"\U0001F600 Ace"), false); },
                 "\xF0\x9F\x98\x80 Ace", ""},
        ReadCase{"MarkOnlyAtTheStartCounts", [] { return "x\xEF\xBB\xBF" + Lines(AxisLines("")); },
                 "x\xC3\xAF\xC2\xBB\xC2\xBF", ""},
        ReadCase{"NulAfterTheLinesRead",
                 [] { return Lines(AxisLines("Bf 109K")) + std::string(100, '\0'); }, "Bf 109K",
                 ""},
        ReadCase{"LineAtTheBound", [] { return Lines(AxisLines(std::string(64 * 1024, 'a'))); },
                 std::string(64 * 1024, 'a'), ""},
        ReadCase{"FloodOfLoneCarriageReturnsAfter",
                 [] { return Lines(AxisLines("Ace")) + std::string(5'000'000, '\r'); }, "Ace", ""},
        ReadCase{"Utf16LoneSurrogate", [] { return Utf16(Utf16Lines(u"\xD83D Ace"), false); },
                 std::nullopt, "line 1 is not valid UTF-16"},
        ReadCase{"Utf16HalfACharacterAtTheEnd",
                 [] {
                     return Utf16(Utf16Lines(u"x").substr(0, Utf16Lines(u"x").size() - 1), false) +
                            "7";
                 },
                 std::nullopt, "line 55 ends in the middle of a UTF-16 character"},
        ReadCase{"Utf16WithoutMark", [] { return Utf16(Utf16Lines(u"Ace"), false).substr(2); },
                 std::nullopt, "line 1 holds a NUL character"},
        ReadCase{"Utf8MarkAndInvalidText",
                 [] { return "\xEF\xBB\xBF" + Lines(AxisLines("Ace \xFF")); }, std::nullopt,
                 "line 1 is not valid UTF-8"},
        ReadCase{"NulInALineRead",
                 [] { return std::string("a\r\nb\r\nc\0d\r\n", 10) + Lines(AxisLines("x")); },
                 std::nullopt, "line 3 holds a NUL character"},
        ReadCase{"LineOverTheBound",
                 [] { return Lines(AxisLines(std::string(64 * 1024 + 1, 'a'))); }, std::nullopt,
                 "line 1 is longer than 64 KiB"},
        ReadCase{
            "HugeLineLater",
            [] { return Lines(std::vector<std::string>(30, "7")) + std::string(10'000'000, 'c'); },
            std::nullopt, "line 31 is longer than 64 KiB"},
        ReadCase{"LinesPastOneMebibyte",
                 [] { return Lines(std::vector<std::string>(55, std::string(60'000, 'v'))); },
                 std::nullopt, "line 18 goes past the first 1 MiB of the file"}),
    CaseName());

TEST(SettingsReading, Utf16FileMakesTheMenuWithItsValuesAndSavesInTheCodePage)
{
    TemporaryDirectory dir;
    std::u16string text;
    for (int line = 0; line < 55; ++line)
        text += (line % 5 == 0 ? u"J\u00E4ger" : u"10") + std::u16string(u"\r\n");
    WriteBytes(dir / "hangarg.txt", Utf16(text, false));
    EditorModel model;
    model.SelectSide(Side::Axis);
    ASSERT_TRUE(LoadSettingsInto(model, dir.path()).ok());

    // Writes into the folder the file was loaded from, so the UTF-16 hangarg.txt is replaced and
    // the last check reads the new one.
    ASSERT_TRUE(MakeMenuAndSettingsFiles(model.table(), dir.path()).ok());
    const std::string menu = ReadBytes(dir / "hangarg.mnu");
    // U+00E4 took two bytes in the file loaded and is the single byte E4 here, and each 10 is the
    // word 0A 00, low byte first.
    EXPECT_TRUE(
        Contains(menu, Hex("06 00 00 00") + "J\xE4ger" + Hex("00 0A 00 0A 00 0A 00 0A 00")));
    std::vector<std::string> lines;
    for (int line = 0; line < 55; ++line)
        lines.push_back(line % 5 == 0 ? "J\xE4ger" : "10");
    EXPECT_EQ(ReadBytes(dir / "hangarg.txt"), Lines(lines));
}

#ifndef _WIN32
// Before, the load read the whole file: 4 GiB of it.
TEST(SettingsReading, ReadsOnlyTheLinesItNeeds)
{
    TemporaryDirectory dir;
    WriteBytes(dir / "hangarg.txt", Lines(AxisLines("Bf 109K")));
    // The shift is done in std::uintmax_t because 4 << 30 does not fit a 32-bit int. The file
    // grows by zero bytes after the 55 lines, and the load must succeed despite them.
    fs::resize_file(dir / "hangarg.txt", std::uintmax_t{4} << 30); // sparse: no disk taken
    EditorModel model;
    model.SelectSide(Side::Axis);
    const Status status = LoadSettingsInto(model, dir.path());
    ASSERT_TRUE(status.ok()) << status.message();
    EXPECT_EQ(model.rowText(0, RowField::Caption), "Bf 109K");
}

struct SpecialFileCase
{
    const char *name;
    void (*make)(const fs::path &settings);
    std::string expectedInMessage;
};

class SettingsSpecialFile : public ::testing::TestWithParam<SpecialFileCase>
{};

// Opening a FIFO for reading normally waits until a writer opens it, and /dev/zero has no end, so
// a load that simply read the path would hang here instead of failing. The refusal must name the
// kind of file and, for a link, what it leads to.
TEST_P(SettingsSpecialFile, IsRefusedAtOnce)
{
    TemporaryDirectory dir;
    const fs::path settings = dir / "hangarg.txt";
    GetParam().make(settings);
    EditorModel model;
    model.SelectSide(Side::Axis);
    const std::vector<MenuRow> before = Rows(model);
    const Status status = LoadSettingsInto(model, dir.path());
    ASSERT_FALSE(status.ok());
    EXPECT_TRUE(Contains(status.message(), "Cannot read " + Quoted(settings) + ": " +
                                               GetParam().expectedInMessage +
                                               ", not a settings file."))
        << status.message();
    EXPECT_EQ(Rows(model), before);
}

void MakeFifo(const fs::path &path)
{
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
}

void MakeSocket(const fs::path &path)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socket, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a fixed array and copy adds no terminator. The strict comparison leaves at least
    // one byte of the zeroed address after the path to end it; a longer temporary path fails here.
    ASSERT_LT(path.native().size(), sizeof address.sun_path);
    path.native().copy(address.sun_path, path.native().size());
    ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    close(socket); // the socket file stays
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SettingsSpecialFile,
    ::testing::Values(
        SpecialFileCase{"Fifo", MakeFifo, "it is a pipe (FIFO)"},
        SpecialFileCase{"LinkToFifo",
                        [](const fs::path &path) {
                            MakeFifo(path.parent_path() / "pipe");
                            // A relative target is looked up from the folder of the link, so this
                            // leads to the FIFO made beside it.
                            fs::create_symlink("pipe", path);
                        },
                        "it is a link to a pipe (FIFO)"},
        SpecialFileCase{"LinkToDevZero",
                        [](const fs::path &path) { fs::create_symlink("/dev/zero", path); },
                        "it is a link to a device"},
        SpecialFileCase{"LinkToDevURandom",
                        [](const fs::path &path) { fs::create_symlink("/dev/urandom", path); },
                        "it is a link to a device"},
        SpecialFileCase{"Socket", MakeSocket, "it is a socket"},
        SpecialFileCase{"Folder", [](const fs::path &path) { fs::create_directory(path); },
                        "it is a folder"}),
    CaseName());
#endif
