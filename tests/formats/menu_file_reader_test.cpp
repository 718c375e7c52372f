/*
 * Checks the reader of menu files against the writer, against a worked example spelled out byte by
 * byte, and against files with a fault. Tables are filled through EditorModel, built into bytes
 * and read back, either from disk with ReadMenuFile or from memory with ParseMenuFile; the
 * contents then give a table for the side they were found to belong to. The offsets in the table
 * of faulty files come from the 327 bytes of the example, so a change there shifts them. The last
 * tests cover how the side is decided and what happens when it cannot be.
 */
#include "file_helpers.h"
#include "formats/file_system_error.h"
#include "formats/menu_file.h"
#include "formats/menu_file_reader.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace menumaker;
using namespace menumaker::testing;

namespace {

// How a value field was filled: as typed (an empty field stays empty) or as the file gives it
// back (an empty field reads 0).
enum class Values
{
    AsTyped,
    AsRead
};

using menumaker::testing::PrintTo;

using FillTable = void (*)(EditorModel &, Values);

// Values makes no difference here, as no rectangle stays empty.
void MeasureEveryRow(EditorModel &model, Values)
{
    // Rectangles are left, top, width, height. Row 0 gets {0, 479, 65535, 0}, with the largest
    // value two bytes can hold; row 3 gets {171, 476, 43, 3}.
    for (const int row : SideRows(model.table()))
        model.setRowRect(row, {row * 57, 479 - row, row == 0 ? 65535 : 40 + row, row});
}

// Captions and rectangles left empty, and one row measured.
void LeaveMostEmpty(EditorModel &model, Values values)
{
    model.setRowText(0, RowField::Caption, "");
    model.setRowText(MenuTable::kExitRow, RowField::Caption, "");
    model.setRowRect(2, {12, 34, 56, 78});
    // The file has no mark for an empty number, so a row left unmeasured reads back as zeros. Row
    // 2 is passed over to keep its rectangle.
    if (values == Values::AsRead)
        for (const int row : SideRows(model.table()))
            if (row != 2)
                model.setRowRect(row, {});
}

// Captions and a picture name as the user may type them, including characters beyond ASCII
// that Windows-1252 holds and the longest text the file can take.
void EditTexts(EditorModel &model, Values values)
{
    MeasureEveryRow(model, values);
    model.setPictureName("Hangar Zwei – Nacht.pic");
    model.setRowText(0, RowField::Caption, "Spitfire “Mk IX” – Café ß €");
    // 254 characters and the ending zero make 255, the most that the lowest byte of the length can
    // hold.
    model.setRowText(1, RowField::Caption, std::string(kMaxMenuTextLength, 'x'));
    // The spaces at both ends must come back untrimmed.
    model.setRowText(MenuTable::kFirstOtherSideRow, RowField::Caption, "  Deutschland ");
    model.setRowText(MenuTable::kExitRow, RowField::Caption, "Zurück");
}

struct RoundTrip
{
    const char *name;
    Side side;
    FillTable fill;
};

class MenuFileRoundTrip : public ::testing::TestWithParam<RoundTrip>
{};

TEST_P(MenuFileRoundTrip, ReadsBackTheTableAndTheSameBytes)
{
    const RoundTrip &trip = GetParam();
    // Two models are filled the same way except for empty numbers: one is written, the other is
    // what reading should give.
    EditorModel written;
    written.SelectSide(trip.side);
    trip.fill(written, Values::AsTyped);
    EditorModel expected;
    expected.SelectSide(trip.side);
    trip.fill(expected, Values::AsRead);

    TemporaryDirectory directory;
    ASSERT_TRUE(WriteMenuFile(written.table(), directory.path()).ok());
    const std::filesystem::path file = directory / written.menuFileName();

    const Result<MenuFileContents> read = ReadMenuFile(file);
    ASSERT_TRUE(read.ok()) << read.message();
    EXPECT_EQ(read.value().side, trip.side);
    EXPECT_EQ(read.value().EntryCount(), written.EntryCount());
    const Result<MenuTable> table = read.value().table();
    ASSERT_TRUE(table.ok()) << table.message();
    EXPECT_EQ(table.value(), expected.table());

    // Building from the table just read must give the file's own bytes, so opening a menu and
    // saving it unedited changes nothing.
    const Result<std::string> again = BuildMenuFile(table.value());
    ASSERT_TRUE(again.ok()) << again.message();
    EXPECT_EQ(again.value(), ReadBytes(file));
}

INSTANTIATE_TEST_SUITE_P(
    EverySide, MenuFileRoundTrip,
    ::testing::Values(RoundTrip{"UsaMeasured", Side::Usa, MeasureEveryRow},
                      RoundTrip{"BritainMeasured", Side::Britain, MeasureEveryRow},
                      RoundTrip{"AxisMeasured", Side::Axis, MeasureEveryRow},
                      RoundTrip{"UsaMostlyEmpty", Side::Usa, LeaveMostEmpty},
                      RoundTrip{"BritainMostlyEmpty", Side::Britain, LeaveMostEmpty},
                      RoundTrip{"AxisMostlyEmpty", Side::Axis, LeaveMostEmpty},
                      RoundTrip{"UsaEdited", Side::Usa, EditTexts},
                      RoundTrip{"BritainEdited", Side::Britain, EditTexts},
                      RoundTrip{"AxisEdited", Side::Axis, EditTexts}),
    CaseName());

// The 327 bytes of the worked example: Axis, every row at L 10, T 300, W 65, H 20.
std::string WorkedExample()
{
    // Numbers stand low byte first. 0C 00 00 00 is the length 12, the 11 characters of the picture
    // name and the ending zero; 80 02 is 640, E0 01 is 480, and 0B 00 00 00 announces 11 entries.
    // The header takes 31 bytes, offsets 0 to 30.
    std::string bytes = Hex("0E 0C 00 00 00 68 61 6E 67 61 72 67 2E 70 69 63 00 0D 00 00 00 00 "
                            "80 02 E0 01 0B 00 00 00 35");
    const char *captions[] = {"Bf 109K", "Bf 109G", "FW 190A", "FW 190D", "Bf 109E",
                              "Me 262A", "Bf 110G", "Bf 110C", "Britain", "USA"};
    int id = 1;
    for (const std::string caption : captions) {
        bytes += Hex("00 06") + static_cast<char>(id++) + '\0';
        // The length counts the ending zero: 8 for Bf 109K. With 4 bytes before it, 4 for itself
        // and 11 after the text, that entry takes 4 + 4 + 8 + 11 = 27 bytes.
        bytes += static_cast<char>(caption.size() + 1) + std::string(3, '\0') + caption + '\0';
        // 10, 300, 65 and 20 in two bytes each, as 2C 01 is 0x012C, then the three bytes that end
        // an aircraft or other-side entry.
        bytes += Hex("0A 00 2C 01 41 00 14 00 01 00 00");
    }
    // The exit entry has kind 03, id 11, two extra bytes 27 1D before its length and AF in place
    // of 01 after the rectangle: 4 + 2 + 4 + 5 + 11 = 26 bytes.
    bytes += Hex("00 03 0B 00 27 1D 05 00 00 00 45 58 49 54 00 0A 00 2C 01 41 00 14 00 AF 00 00");
    bytes += Hex("00 03 00 00");
    return bytes;
}

TEST(MenuFileReader, ReadsTheWorkedExampleBackToItsTable)
{
    const std::string bytes = WorkedExample();
    ASSERT_EQ(bytes.size(), 327u);
    // The name given says nothing about a side, so the Axis table below follows from the 11
    // entries.
    const Result<MenuFileContents> read = ParseMenuFile(bytes, "menu.mnu");
    ASSERT_TRUE(read.ok()) << read.message();
    EXPECT_EQ(read.value().pictureName, "hangarg.pic");
    ASSERT_EQ(read.value().EntryCount(), 11);
    // The number in an entry counts from 0, the id in the file from 1: Britain is 8 here and 09 in
    // the bytes.
    EXPECT_EQ(read.value().entries[8], (MenuEntry{8, "Britain", {10, 300, 65, 20}}));
    EXPECT_EQ(read.value().entries[10], (MenuEntry{10, "EXIT", {10, 300, 65, 20}}));

    EditorModel expected;
    expected.SelectSide(Side::Axis);
    for (int row = 0; row < MenuTable::kRowCount; ++row)
        expected.setRowRect(row, {10, 300, 65, 20});
    const Result<MenuTable> table = read.value().table();
    ASSERT_TRUE(table.ok()) << table.message();
    EXPECT_EQ(table.value(), expected.table());
    EXPECT_EQ(table.value().rowText(0, RowField::Top), " 300");
}

// A copy of `bytes` with `count` bytes at `offset` replaced by `hex`.
std::string Replaced(std::string bytes, std::size_t offset, std::size_t count, std::string_view hex)
{
    // The bytes are taken by value, so the caller's copy stays as it is. Calls that put in as many
    // bytes as they take out keep the later offsets valid.
    return bytes.replace(offset, count, Hex(hex));
}

struct RefusedFile
{
    const char *name;
    std::string bytes;
    // The reason after "it is not a menu file: ".
    std::string reason;
};

// Offsets in the worked example: the header ends at 30; the entries start at 31 + 27 k for
// the aircraft (k = 0-7), 247 ("Britain"), 274 ("USA"), 297 (exit); the trailer at 323.
std::vector<RefusedFile> RefusedFiles()
{
    // Each fault is placed by offset. Offset 60 is the id of entry 2, which starts at 31 + 27 =
    // 58. Taking out the 27 bytes at 85 removes entry 3, and the id 4 of its successor turns up at
    // 87. C8 at 303 makes the exit caption's length 200, so 199 characters from 307 would end at
    // 506, beyond the 327 bytes there are.
    const std::string good = WorkedExample();
    return {
        {"Empty", "",
         "at offset 0, the file ends where the first byte of a menu file (0x0E) should "
         "follow"},
        {"WrongFirstByte", Replaced(good, 0, 1, "0F"),
         "at offset 0, expected 0x0E, the first byte of a menu file, but found 0x0F"},
        {"CutInThePictureName", good.substr(0, 10),
         "at offset 5, the file ends at offset 10, inside the picture name of 11 "
         "characters, which should end at offset 16"},
        {"LengthAbove255", Replaced(good, 2, 1, "01"),
         "at offset 2, expected 0x00, an upper byte of the length of the picture name, "
         "but found 0x01"},
        {"ZeroLength", Replaced(good, 35, 4, "00 00 00 00"),
         "at offset 35, the length of the caption of entry 1 of 11 is 0, but it counts "
         "the zero that ends the text, so it is at least 1"},
        {"NoZeroAfterTheText", Replaced(good, 16, 1, "2E"),
         "at offset 16, expected 0x00, the zero that ends the picture name, but found "
         "0x2E"},
        {"ZeroInsideTheText", Replaced(good, 42, 1, "00"),
         "at offset 42, a zero byte stands inside the caption of entry 1 of 11, whose "
         "length says it ends at offset 46"},
        {"WrongScreenWidth", Replaced(good, 22, 2, "20 03"),
         "at offset 22, expected 640, the screen width, but found 800"},
        {"WrongHeaderEnd", Replaced(good, 30, 1, "36"),
         "at offset 30, expected 0x35, the byte that ends the header, but found 0x36"},
        {"EntryCountTen", Replaced(good, 26, 1, "0A"),
         "at offset 26, expected the entry count 9 (USA, Britain) or 11 (Axis), but "
         "found 10"},
        {"WrongKind", Replaced(good, 32, 1, "07"),
         "at offset 32, expected 0x06, the kind of entry 1 of 11, but found 0x07"},
        {"ExitTooEarly", Replaced(good, 275, 1, "03"),
         "at offset 275, expected 0x06, the kind of entry 10 of 11, but found 0x03"},
        {"WrongId", Replaced(good, 60, 1, "07"),
         "at offset 60, expected 2, the id of entry 2 of 11, but found 7"},
        {"MissingEntry", std::string(good).erase(85, 27),
         "at offset 87, expected 3, the id of entry 3 of 11, but found 4"},
        {"MissingExitEntry", std::string(good).erase(297, 26),
         "at offset 297, the trailer 00 03 00 00 follows 10 entries, but the header "
         "announces 11"},
        {"ExtraEntry", std::string(good).insert(323, good.substr(31, 27)),
         "at offset 323, another entry starts where the trailer 00 03 00 00 should "
         "follow the 11 entries the header announces"},
        {"WrongEntryEnd", Replaced(good, 55, 1, "02"),
         "at offset 55, expected 0x01, the byte after the H of entry 1 of 11, but found "
         "0x02"},
        {"WrongExitBytes", Replaced(good, 301, 1, "28"),
         "at offset 301, expected 0x27, the first of the bytes 27 1D of the exit entry, "
         "but found 0x28"},
        {"WrongExitEnd", Replaced(good, 320, 1, "01"),
         "at offset 320, expected 0xAF, the byte after the H of entry 11 of 11 (the "
         "exit entry), but found 0x01"},
        {"CutInAnEntry", good.substr(0, 50),
         "at offset 50, the file ends where the T of entry 1 of 11 should follow"},
        {"CaptionRunsPastTheEnd", Replaced(good, 303, 1, "C8"),
         "at offset 307, the file ends at offset 327, inside the caption of "
         "entry 11 of 11 (the exit entry) of 199 characters, which should end at offset 506"},
        {"CutInTheTrailer", good.substr(0, 325),
         "at offset 325, the file ends where the third byte of the trailer 00 03 00 00 "
         "(0x00) should follow"},
        {"WrongTrailer", Replaced(good, 324, 1, "04"),
         "at offset 324, expected 0x03, the second byte of the trailer 00 03 00 00, but "
         "found 0x04"},
        {"ByteAfterTheTrailer", good + '\0',
         "at offset 327, the trailer should end the file, but 1 byte follows it"},
        {"BytesAfterTheTrailer", good + good,
         "at offset 327, the trailer should end the file, but 327 bytes follow it"},
    };
}

class RefusedMenuFile : public ::testing::TestWithParam<RefusedFile>
{};

TEST_P(RefusedMenuFile, NamesTheOffsetAndWhatWasExpected)
{
    const RefusedFile &refused = GetParam();
    TemporaryDirectory directory;
    WriteBytes(directory / "hangarg.mnu", refused.bytes);
    const Result<MenuFileContents> read = ReadMenuFile(directory / "hangarg.mnu");
    ASSERT_FALSE(read.ok());
    // The whole message is compared, so a change of wording or of the first offset reported fails
    // the case.
    EXPECT_EQ(read.message(), "Cannot read " + Quoted(directory / "hangarg.mnu") +
                                  ": it is not a menu file: " + refused.reason + ".");
}

INSTANTIATE_TEST_SUITE_P(OneFaultEach, RefusedMenuFile, ::testing::ValuesIn(RefusedFiles()),
                         CaseName());

TEST(MenuFileReader, RefusesAFileLongerThanTheFormatAllows)
{
    TemporaryDirectory directory;
    // The bytes are wrong from offset 0 on, yet the message speaks of the length: size is judged
    // before contents.
    WriteBytes(directory / "hangarg.mnu", std::string(kMaxMenuFileSize + 1, '\0'));
    const Result<MenuFileContents> read = ReadMenuFile(directory / "hangarg.mnu");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.message(), "Cannot read " + Quoted(directory / "hangarg.mnu") +
                                  ": it is longer than any menu file (at most 3294 "
                                  "bytes).");
}

TEST(MenuFileReader, ReadsTheLongestFileTheFormatAllows)
{
    EditorModel model;
    model.SelectSide(Side::Axis);
    // At 254 characters a text, the header takes 274 bytes, ten entries 274 each, the exit entry
    // 276 and the trailer 4: 274 + 2740 + 276 + 4 = 3294, the limit the reader names in its
    // message.
    const std::string longest(kMaxMenuTextLength, 'W');
    model.setPictureName(longest);
    for (const int row : SideRows(model.table()))
        model.setRowText(row, RowField::Caption, longest);
    TemporaryDirectory directory;
    ASSERT_TRUE(WriteMenuFile(model.table(), directory.path()).ok());
    ASSERT_EQ(ReadBytes(directory / "hangarg.mnu").size(), kMaxMenuFileSize);
    EXPECT_TRUE(ReadMenuFile(directory / "hangarg.mnu").ok());
}

struct UnreadablePlace
{
    const char *name;
    // Makes the place below the directory and gives its path.
    std::filesystem::path (*make)(const std::filesystem::path &directory);
    const char *reason;
};

class UnreadableMenuFile : public ::testing::TestWithParam<UnreadablePlace>
{};

TEST_P(UnreadableMenuFile, IsRefusedWithoutWaiting)
{
    TemporaryDirectory directory;
    const std::filesystem::path path = GetParam().make(directory.path());
    const Result<MenuFileContents> read = ReadMenuFile(path);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.message(), "Cannot read " + Quoted(path) + ": " + GetParam().reason + ".");
}

std::vector<UnreadablePlace> UnreadablePlaces()
{
    // Built in a function because the pipe and device cases exist only outside Windows.
    std::vector<UnreadablePlace> places = {
        {"Missing", [](const std::filesystem::path &d) { return d / "hangara.mnu"; },
         "there is no such file"},
        {"Folder",
         [](const std::filesystem::path &d) {
             std::filesystem::create_directory(d / "hangara.mnu");
             return d / "hangara.mnu";
         },
         "it is a folder, not a menu file"},
    };
#ifndef _WIN32
    // A pipe nobody writes to would hold a blocking open up for ever.
    places.push_back({"Pipe",
                      [](const std::filesystem::path &d) {
                          // EXPECT rather than ASSERT, because a failing ASSERT returns without a
                          // value and this lambda has to return a path.
                          EXPECT_EQ(::mkfifo((d / "hangara.mnu").c_str(), 0600), 0);
                          return d / "hangara.mnu";
                      },
                      "it is a pipe (FIFO), not a menu file"});
    // /dev/zero never ends, so a reader that went on to the end of the file would not come back.
    // The directory is not needed here.
    places.push_back(
        {"Device", [](const std::filesystem::path &) { return std::filesystem::path("/dev/zero"); },
         "it is a device, not a menu file"});
#endif
    return places;
}

INSTANTIATE_TEST_SUITE_P(NotOrdinaryFiles, UnreadableMenuFile,
                         ::testing::ValuesIn(UnreadablePlaces()), CaseName());

struct SideCase
{
    const char *name;
    // The side whose table builds the bytes, not necessarily the side the reader finds.
    Side writtenAs;
    const char *otherSide1; // nullptr: the side's own caption
    const char *otherSide2;
    const char *fileName;
    // Empty when the file cannot be given to a single side.
    std::optional<Side> expected;
};

class MenuFileSide : public ::testing::TestWithParam<SideCase>
{};

TEST_P(MenuFileSide, FollowsTheEntriesThenTheCaptionsThenTheName)
{
    const SideCase &side = GetParam();
    EditorModel model;
    model.SelectSide(side.writtenAs);
    // The pointer is tested, not the text: an empty string sets an empty caption, as in
    // NameWithoutExtension.
    if (side.otherSide1)
        model.setRowText(MenuTable::kFirstOtherSideRow, RowField::Caption, side.otherSide1);
    if (side.otherSide2)
        model.setRowText(MenuTable::kSecondOtherSideRow, RowField::Caption, side.otherSide2);
    const Result<std::string> bytes = BuildMenuFile(model.table());
    ASSERT_TRUE(bytes.ok());
    TemporaryDirectory directory;
    // Written directly, since WriteMenuFile takes no file name and the name matters here.
    WriteBytes(directory / side.fileName, bytes.value());

    const Result<MenuFileContents> read = ReadMenuFile(directory / side.fileName);
    ASSERT_TRUE(read.ok()) << read.message();
    EXPECT_EQ(read.value().side, side.expected);
    // Without a side there is no table to take a value from.
    if (side.expected) {
        EXPECT_EQ(read.value().table().value().side, side.expected);
    }
}

// Eleven entries decide for Axis whatever the captions and the name say. With nine, both
// other-side captions must match exactly: Germany and Britain mean USA, even in a file called
// hangarb.mnu, and Germany and USA mean Britain. Only then does the name count, without regard to
// letter case or extension. The name hangarg does not settle a file of nine entries, and neither
// do captions in lower case or a pair with one of the two edited.
INSTANTIATE_TEST_SUITE_P(
    Rules, MenuFileSide,
    ::testing::Values(
        SideCase{"ElevenEntriesAreAxis", Side::Axis, "Germany", "Britain", "hangara.mnu",
                 Side::Axis},
        SideCase{"UsaCaptions", Side::Usa, nullptr, nullptr, "menu.mnu", Side::Usa},
        SideCase{"BritainCaptions", Side::Britain, nullptr, nullptr, "menu.mnu", Side::Britain},
        SideCase{"CaptionsBeforeTheName", Side::Usa, nullptr, nullptr, "hangarb.mnu", Side::Usa},
        SideCase{"NameOfUsa", Side::Usa, "Deutschland", "Britannia", "hangara.mnu", Side::Usa},
        SideCase{"NameInCapitals", Side::Usa, "Deutschland", "Britannia", "HANGARB.MNU",
                 Side::Britain},
        SideCase{"NameWithAnotherExtension", Side::Britain, "Germany", "Britannia", "Hangara.bak",
                 Side::Usa},
        SideCase{"NameWithoutExtension", Side::Usa, "", "", "hangarb", Side::Britain},
        SideCase{"NameOfAxisWithNineEntries", Side::Usa, "Deutschland", "Britannia", "hangarg.mnu",
                 std::nullopt},
        SideCase{"AxisCaptionsWithNineEntries", Side::Usa, "Britain", "USA", "menu.mnu",
                 std::nullopt},
        SideCase{"CaptionsInOtherLetterCase", Side::Usa, "germany", "britain", "menu.mnu",
                 std::nullopt},
        SideCase{"OneCaptionEdited", Side::Britain, "Germany", "U.S.A.", "hangar.mnu",
                 std::nullopt}),
    CaseName());

TEST(MenuFileSide, UndecidedFileSaysWhyAndTakesEitherNineEntrySide)
{
    EditorModel model;
    model.SelectSide(Side::Britain);
    model.setRowText(MenuTable::kFirstOtherSideRow, RowField::Caption, "Reich");
    model.setRowText(MenuTable::kSecondOtherSideRow, RowField::Caption, "Yanks");
    model.setRowRect(3, {1, 2, 3, 4});
    const Result<std::string> bytes = BuildMenuFile(model.table());
    ASSERT_TRUE(bytes.ok());

    // No file is opened: the bytes are given directly, and the path serves for messages and for
    // the rule on names, where menu decides nothing.
    const Result<MenuFileContents> read = ParseMenuFile(bytes.value(), "saved/menu.mnu");
    ASSERT_TRUE(read.ok()) << read.message();
    EXPECT_EQ(read.value().side, std::nullopt);
    EXPECT_EQ(read.value().possibleSides(), (std::vector<Side>{Side::Usa, Side::Britain}));
    EXPECT_EQ(read.value().table().message(),
              "Cannot tell the side of \"saved/menu.mnu\": 9 entries fit USA and Britain alike, "
              "its other-side entries read \"Reich\" and \"Yanks\" (USA has \"Germany\" and "
              "\"Britain\", Britain has \"Germany\" and \"USA\"), and its name is none of "
              "hangara.mnu, hangarb.mnu.");
    // Choosing a side by hand still has to agree with the entry count.
    EXPECT_EQ(read.value().tableFor(Side::Axis).message(),
              "\"saved/menu.mnu\" holds 9 entries; a menu file of the Axis side holds 11.");

    for (const Side side : {Side::Usa, Side::Britain}) {
        const Result<MenuTable> table = read.value().tableFor(side);
        ASSERT_TRUE(table.ok());
        // Built from scratch for each side, with the edited captions and the picture name carried
        // over, so that what the side itself determines is all that may differ between the two
        // tables.
        EditorModel expected;
        expected.SelectSide(side);
        expected.setPictureName(model.pictureName());
        expected.setRowText(MenuTable::kFirstOtherSideRow, RowField::Caption, "Reich");
        expected.setRowText(MenuTable::kSecondOtherSideRow, RowField::Caption, "Yanks");
        // Unmeasured rows are set to zeros, not left empty, because that is how the file gives
        // them back.
        for (const int row : SideRows(expected.table()))
            expected.setRowRect(row, row == 3 ? ScreenRect{1, 2, 3, 4} : ScreenRect{});
        // The captions stay as the file has them; the labels are those of the side chosen.
        for (int row = 0; row < 6; ++row)
            expected.setRowText(row, RowField::Caption, model.rowText(row, RowField::Caption));
        EXPECT_EQ(table.value(), expected.table());
        // Both sides must rebuild the same bytes, as the file holds no field for the side.
        EXPECT_EQ(BuildMenuFile(table.value()).value(), bytes.value());
    }
}

} // namespace
