/*
 * Pins the bytes that BuildMenuFile makes from an editor model's table, and what WriteMenuFile and
 * MakeMenuAndSettingsFiles leave in a folder. Apart from the case with no side, the tests select a
 * side, change row texts or the picture name, and compare the output with bytes put together by
 * hand. A menu file is a header with the picture name, one entry per visible row and a four-byte
 * end. SelectSide sets captions, so caption edits come after it. Refusals are driven by a table of
 * bad texts, judged by the message and by the earlier files staying as they were.
 */
#include "file_helpers.h"
#include "formats/make_files.h"
#include "formats/menu_file.h"
#include "formats/settings_file.h"

#include <gtest/gtest.h>

using namespace menumaker;
using namespace menumaker::testing;
using menumaker::testing::PrintTo;

namespace {

// The model takes rectangle values as plain text. Turning them into numbers happens only when the
// menu file is built, which is why the refusal cases can store letters or signs in these same
// fields.
void SetRectangle(EditorModel &model, int row, const char *l, const char *t, const char *w,
                  const char *h)
{
    model.setRowText(row, RowField::Left, l);
    model.setRowText(row, RowField::Top, t);
    model.setRowText(row, RowField::Width, w);
    model.setRowText(row, RowField::Height, h);
}

// Axis is used because it shows all eleven rows. Captions stay as SelectSide put them, and the
// rectangle is the same throughout, so choice entries can differ only in id and caption.
EditorModel WorkedExample()
{
    EditorModel model;
    model.SelectSide(Side::Axis);
    for (int row = 0; row < EditorModel::kRowCount; ++row)
        SetRectangle(model, row, "10", "300", "65", "20");
    return model;
}

// A kind-6 entry as the host reads it: id, caption and rectangle.
std::string ChoiceEntry(int id, const std::string &caption, std::string_view rectangle)
{
    std::string bytes = Hex("00 06");
    bytes += static_cast<char>(id);
    bytes += '\0';
    // The stored length counts the closing NUL: "Bf 109K" has 7 characters and gives 8. Only the
    // lowest of four length bytes is filled here, so this helper holds for captions of up to 254
    // characters.
    bytes += static_cast<char>(caption.size() + 1);
    bytes += std::string(3, '\0');
    bytes += caption;
    bytes += '\0';
    // The rectangle is passed as hex text for eight bytes. An empty text adds nothing, which the
    // nine-entry test uses to put in its own rectangle later.
    bytes += Hex(rectangle);
    bytes += Hex("01 00 00");
    return bytes;
}

} // namespace

TEST(MenuFile, WorkedExampleIsByteExact)
{
    const Result<std::string> bytes = BuildMenuFile(WorkedExample().table());
    ASSERT_TRUE(bytes.ok()) << bytes.message();
    const std::string &file = bytes.value();
    // The sum is a 31-byte header, nine choice entries of 27 bytes with 7-character captions, one
    // of 23 for "USA", the exit entry of 26 and an end of 4: 31 + 243 + 23 + 26 + 4 = 327.
    ASSERT_EQ(file.size(), 327u);

    // The length 0C is 12, the 11 characters of "hangarg.pic" plus the NUL. The 0B near the end is
    // the number of entries, exit included; sides with nine entries have 09 there.
    EXPECT_EQ(file.substr(0, 31), Hex("0E 0C 00 00 00 68 61 6E 67 61 72 67 2E 70 69 63 00 0D 00 00 "
                                      "00 00 80 02 E0 01 0B 00 00 00 35"));
    EXPECT_EQ(file.substr(31, 27), Hex("00 06 01 00 08 00 00 00 42 66 20 31 30 39 4B 00 0A 00 2C "
                                       "01 41 00 14 00 01 00 00"));
    // The exit entry is found from the end of the file: 327 - 4 - 26 = 297. It has its own layout,
    // so ChoiceEntry can't build it.
    EXPECT_EQ(file.substr(327 - 4 - 26, 26), Hex("00 03 0B 00 27 1D 05 00 00 00 45 58 49 54 00 0A "
                                                 "00 2C 01 41 00 14 00 AF 00 00"));
    EXPECT_EQ(file.substr(323), Hex("00 03 00 00"));

    // Numbers are two bytes, low byte first: 300 is 0x012C and is written 2C 01.
    const char *rectangle = "0A 00 2C 01 41 00 14 00";
    const char *captions[] = {"Bf 109K", "Bf 109G", "FW 190A", "FW 190D",
                              "Bf 109E", "Me 262A", "Bf 110G", "Bf 110C"};
    // The header and the last 30 bytes are taken from the output itself, as they were compared
    // with literals above. Only the ten choice entries are rebuilt independently.
    std::string expected = file.substr(0, 31);
    for (int row = 0; row < 8; ++row)
        expected += ChoiceEntry(row + 1, captions[row], rectangle);
    expected += ChoiceEntry(9, "Britain", rectangle);
    expected += ChoiceEntry(10, "USA", rectangle);
    expected += file.substr(327 - 30);
    EXPECT_EQ(file, expected);
}

class NineEntrySides : public ::testing::TestWithParam<Side>
{};

TEST_P(NineEntrySides, WriteIdsOneToNineAndNeverRowsSixAndSeven)
{
    EditorModel model;
    model.SelectSide(Side::Axis); // rows 6 and 7 get captions that must not reach the file
    // Row 6 is given a valid rectangle while Axis still shows it, and row 7 a caption after the
    // switch. If the builder walked through all rows instead of the visible ones, these texts
    // would show up in the bytes.
    SetRectangle(model, 6, "66", "66", "66", "66");
    model.SelectSide(GetParam());
    model.setRowText(7, RowField::Caption, "stray");
    for (int row = 0; row < EditorModel::kRowCount; ++row)
        if (row != 6 && row != 7)
            SetRectangle(model, row, std::to_string(row).c_str(), "1", "2", "3");

    const Result<std::string> bytes = BuildMenuFile(model.table());
    ASSERT_TRUE(bytes.ok()) << bytes.message();

    const std::string picture = model.pictureName();
    std::string expected = Hex("0E");
    expected += static_cast<char>(picture.size() + 1) + std::string(3, '\0') + picture + '\0';
    expected += Hex("0D 00 00 00 00 80 02 E0 01 09 00 00 00 35");
    // The row number is used as the left value, so an entry built from the wrong row is noticed
    // even where captions agree.
    auto rect = [](int row) {
        return std::string(1, static_cast<char>(row)) + Hex("00 01 00 02 00 03 00");
    };
    auto entry = [&](int id, int row) {
        std::string e = ChoiceEntry(id, model.rowText(row, RowField::Caption), "");
        // ChoiceEntry was given no rectangle, so its result ends in caption, NUL and three closing
        // bytes. Inserting at size minus 3 puts the eight rectangle bytes just before those three.
        e.insert(e.size() - 3, rect(row));
        return e;
    };
    for (int row = 0; row < 6; ++row)
        expected += entry(row + 1, row);
    // Ids follow the position among visible rows, not the row index: rows 8 and 9 become 7 and 8,
    // and the exit in row 10 becomes 9.
    expected += entry(7, 8);
    expected += entry(8, 9);
    expected += Hex("00 03 09 00 27 1D 05 00 00 00") + "EXIT" + '\0' + rect(10) + Hex("AF 00 00");
    expected += Hex("00 03 00 00");
    EXPECT_EQ(bytes.value(), expected);
}

// The side's caption becomes part of the test name. GoogleTest accepts only letters, digits and
// underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(UsaAndBritain, NineEntrySides, ::testing::Values(Side::Usa, Side::Britain),
                         [](const auto &info) { return std::string(SideCaption(info.param)); });

TEST(MenuFile, EmptyCaptionsAndValuesGiveLengthOneAndZeroes)
{
    EditorModel model;
    model.SelectSide(Side::Usa);
    model.setRowText(0, RowField::Caption, "");
    // A value of nothing but blanks is written as 0, the same as the three rectangle fields that
    // this test leaves untouched.
    model.setRowText(0, RowField::Left, " \t");
    model.setRowText(EditorModel::kExitRow, RowField::Caption, "");

    const std::string file = BuildMenuFile(model.table()).value();
    // The first entry starts after the header, which is the name's length plus 20: one byte, four
    // length bytes, a NUL and 14 fixed bytes. For 11 characters that is 31.
    const std::size_t header = std::string("hangara.pic").size() + 20;
    EXPECT_EQ(file.substr(header, 20), Hex("00 06 01 00 01 00 00 00 00 00 00 00 00 00 00 00 00 01 "
                                           "00 00"));
    EXPECT_EQ(file.substr(file.size() - 4 - 22, 22),
              Hex("00 03 09 00 27 1D 01 00 00 00 00 00 00 00 00 00 00 00 00 AF 00 00"));
}

TEST(MenuFile, EditedPictureNameIsWrittenUnderTheSidesFileName)
{
    TemporaryDirectory dir;
    EditorModel model;
    model.SelectSide(Side::Britain);
    model.setPictureName("my.pic");
    ASSERT_TRUE(WriteMenuFile(model.table(), dir.path()).ok());
    // The file name comes from the side, while the edited picture name appears only inside: 6
    // characters and a NUL give length 07.
    const std::string file = ReadBytes(dir / "hangarb.mnu");
    EXPECT_EQ(file.substr(0, 12), Hex("0E 07 00 00 00") + "my.pic" + '\0');
    EXPECT_EQ(Listing(dir.path()), "hangarb.mnu\n");
}

TEST(MenuFile, ReplacesALongerEarlierFileWhole)
{
    TemporaryDirectory dir;
    // The old content is far longer than the 327 new bytes, so writing over it without cutting it
    // off would leave a tail of x. The listing also shows that no helper file stays behind.
    WriteBytes(dir / "hangarg.mnu", std::string(5000, 'x'));
    ASSERT_TRUE(WriteMenuFile(WorkedExample().table(), dir.path()).ok());
    EXPECT_EQ(ReadBytes(dir / "hangarg.mnu"), BuildMenuFile(WorkedExample().table()).value());
    EXPECT_EQ(Listing(dir.path()), "hangarg.mnu\n");
}

TEST(MenuFile, NoSideNoFile)
{
    TemporaryDirectory dir;
    EditorModel model;
    const Status status = WriteMenuFile(model.table(), dir.path());
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.message().find("Choose a side"), std::string::npos) << status.message();
    EXPECT_EQ(Listing(dir.path()), "");
}

// One bad text and the part of the message it must cause. With row -1 the text goes to the picture
// name and the field is ignored.
struct RefusalCase
{
    const char *name;
    int row; // -1: the picture name
    RowField field;
    std::string text;
    std::string expectedInMessage;
};

class MenuFileRefusal : public ::testing::TestWithParam<RefusalCase>
{};

TEST_P(MenuFileRefusal, WritesNeitherFileAndNamesRowFieldAndText)
{
    const RefusalCase &c = GetParam();
    TemporaryDirectory dir;
    // Both output files exist beforehand with known content. A text that only one of the two
    // formats rejects must still leave both unchanged, so everything has to be checked before the
    // first write.
    WriteBytes(dir / "hangarg.mnu", "earlier menu");
    WriteBytes(dir / "hangarg.txt", "earlier settings\r\n");
    EditorModel model = WorkedExample();
    if (c.row < 0)
        model.setPictureName(c.text);
    else
        model.setRowText(c.row, c.field, c.text);

    const auto status = MakeMenuAndSettingsFiles(model.table(), dir.path());
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.message().find(c.expectedInMessage), std::string::npos) << status.message();
    EXPECT_EQ(ReadBytes(dir / "hangarg.mnu"), "earlier menu");
    EXPECT_EQ(ReadBytes(dir / "hangarg.txt"), "earlier settings\r\n");
    // Comparing lengths makes the order of names irrelevant; a leftover extra file would make the
    // listing longer than these 24 characters.
    EXPECT_EQ(Listing(dir.path()).size(), std::string("hangarg.mnu\nhangarg.txt\n").size());
}

// Messages count rows from 1, so row 2 is "Row 3", and quote at most 32 characters: a minus and 31
// sevens stand for 100001. Values are rounded before the range check, so 65535.5 is too large.
// Parsing stops at the first unusable character: "&O78" reads octal 7 and leaves "8". An embedded
// NUL needs the std::string length argument, or the literal would end early. The 308-character
// caption is refused for its last character, ahead of the length limit. A carriage return would
// split one settings line into two.
INSTANTIATE_TEST_SUITE_P(
    Values, MenuFileRefusal,
    ::testing::Values(
        RefusalCase{"Negative", 2, RowField::Width, "-5",
                    "Row 3 (\"FW 190A\"), W: \"-5\" is less than 0; the menu file holds whole "
                    "numbers from 0 to 65535."},
        RefusalCase{"RoundsNegative", 2, RowField::Top, "-0.6",
                    "Row 3 (\"FW 190A\"), T: \"-0.6\" rounds to -1, less than 0;"},
        RefusalCase{"TooLarge", 10, RowField::Left, "65536",
                    "Row 11 (\"EXIT\"), L: \"65536\" is 65536, more than 65535;"},
        RefusalCase{"RoundsTooLarge", 8, RowField::Height, "65535.5",
                    "Row 9 (\"Britain\"), H: \"65535.5\" rounds to 65536, more than 65535;"},
        RefusalCase{"LetterAfterTheNumber", 2, RowField::Width, "15o",
                    "Row 3 (\"FW 190A\"), W: \"15o\" has \"o\" after its number; the menu file "
                    "holds whole numbers from 0 to 65535."},
        RefusalCase{"UnitAfterTheNumber", 5, RowField::Height, "12 px",
                    "Row 6 (\"Me 262A\"), H: \"12 px\" has \"px\" after its number;"},
        RefusalCase{"DecimalComma", 0, RowField::Left, "3,5",
                    "Row 1 (\"Bf 109K\"), L: \"3,5\" has \",5\" after its number;"},
        RefusalCase{"ExponentWithoutDigits", 0, RowField::Left, "1e+",
                    "L: \"1e+\" has \"e+\" after its number;"},
        RefusalCase{"OctalDigitsEndEarly", 0, RowField::Top, "&O78",
                    "T: \"&O78\" has \"8\" after its number;"},
        RefusalCase{"NoNumber", 1, RowField::Top, "abc",
                    "Row 2 (\"Bf 109G\"), T: \"abc\" is not a number;"},
        RefusalCase{"HexadecimalWithoutDigits", 1, RowField::Left, "&H",
                    "L: \"&H\" is not a number;"},
        RefusalCase{"SignAlone", 1, RowField::Left, " - ", "L: \" - \" is not a number;"},
        RefusalCase{"HugeExponent", 0, RowField::Top, "1e9",
                    "Row 1 (\"Bf 109K\"), T: \"1e9\" is 1000000000, more than 65535;"},
        RefusalCase{"BeyondAnyNumber", 0, RowField::Top, "1e400",
                    "T: \"1e400\" is far more than 65535;"},
        RefusalCase{"LongValueIsQuotedByItsStart", 1, RowField::Width,
                    "-" + std::string(100'000, '7'),
                    "W: \"-" + std::string(31, '7') +
                        "\xE2\x80\xA6\" (100001 characters) is far "
                        "less than 0;"},
        RefusalCase{"NulInCaption", 6, RowField::Caption, std::string("Bf\0 110G", 8),
                    "Row 7 (\"Bf\xE2\x90\x80 110G\"), caption: \"Bf\xE2\x90\x80 110G\" holds a NUL "
                    "character"},
        RefusalCase{
            "NulAfterValue", 6, RowField::Height, std::string("20\0", 3),
            "Row 7 (\"Bf 110G\"), H: \"20\xE2\x90\x80\" has \"\xE2\x90\x80\" after its number"},
        RefusalCase{"LongCaption", 4, RowField::Caption, std::string(255, 'c'),
                    "has 255 characters; the menu file holds at most 254"},
        RefusalCase{"LongPictureName", -1, RowField::Caption, std::string(300, 'p'),
                    "Picture name: \"" + std::string(32, 'p') +
                        "\xE2\x80\xA6\" has 300 characters"},
        RefusalCase{"LongUnencodableCaptionIsQuotedByItsStart", 3, RowField::Caption,
                    "Bf 109K" + std::string(300, '-') + "\xE2\x98\x83",
                    "Row 4 (\"Bf 109K" + std::string(25, '-') +
                        "\xE2\x80\xA6\"), caption: \"Bf 109K" + std::string(25, '-') +
                        "\xE2\x80\xA6\" (308 characters) holds the character "
                        "\"\xE2\x98\x83\""},
        RefusalCase{"UnencodableCaption", 1, RowField::Caption, "Bf \xE2\x98\x83",
                    "holds the character \"\xE2\x98\x83\", which the code page Windows-1252 "
                    "cannot write"},
        RefusalCase{"UnencodablePicture", -1, RowField::Caption, "\xE6\x97\xA5.pic",
                    "Picture name: \""},
        RefusalCase{"MalformedText", 9, RowField::Caption, "U\xFF", "is not valid text"},
        RefusalCase{"UnencodableValueOnlyInSettings", 3, RowField::Left,
                    "12\xE2\x82\xAC\xE2\x98\x83", "Row 4 (\"FW 190D\"), L: \"12"},
        RefusalCase{"CarriageReturnInSettingsLine", 5, RowField::Caption, "Me\r262",
                    "carriage return"}),
    CaseName());

// The limit of 254 comes from the length with its NUL: 255 is FF, the largest value of one byte.
// The second caption shows the change from UTF-8 to Windows-1252, where é shrinks from two bytes
// to E9 and € from three to 80.
TEST(MenuFile, LongestTextsThatFitAreWritten)
{
    EditorModel model = WorkedExample();
    model.setPictureName(std::string(254, 'p'));
    model.setRowText(0, RowField::Caption, std::string(254, 'c'));
    model.setRowText(1, RowField::Caption, "Fokker \xC3\xA9\xE2\x82\xAC"); // é and € exist
    const Result<std::string> bytes = BuildMenuFile(model.table());
    ASSERT_TRUE(bytes.ok()) << bytes.message();
    EXPECT_EQ(bytes.value().substr(0, 5), Hex("0E FF 00 00 00"));
    EXPECT_NE(bytes.value().find(std::string("Fokker \xE9\x80") + '\0'), std::string::npos);
}
