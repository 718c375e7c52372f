/*
 * Checks that SaveSettings and LoadSettingsInto keep a side's row texts unchanged, and that a
 * refused load alters nothing. The file is plain lines, five per visible row in the order caption,
 * left, top, width, height, so meaning rests on position alone: 55 lines for Axis and 45 for the
 * other two sides. SplitSettingsLines cuts the bytes into lines, and the loader takes the first 55
 * or 45 of them for the side selected at that moment. A side must therefore be selected before
 * filling, saving or loading; without one, both calls are refused.
 */
#include "file_helpers.h"
#include "formats/settings_file.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace menumaker;
using namespace menumaker::testing;
using menumaker::testing::PrintTo;

namespace {

// Needs a selected side, since SideRows decides which rows are filled. The texts differ by row and
// field, so swapped lines are noticed. Leading blanks, a minus sign and a field of three blanks
// show that settings keep text as typed, without the number checks of the menu file.
void FillEveryField(EditorModel &model)
{
    for (const int row : SideRows(model.table())) {
        model.setRowText(row, RowField::Caption, "Caption " + std::to_string(row));
        model.setRowText(row, RowField::Left, " " + std::to_string(10 + row));
        model.setRowText(row, RowField::Top, " " + std::to_string(20 + row));
        model.setRowText(row, RowField::Width, "-" + std::to_string(row));
        model.setRowText(row, RowField::Height, "   ");
    }
}

} // namespace

class SettingsRoundTrip : public ::testing::TestWithParam<std::tuple<Side, bool>>
{};

TEST_P(SettingsRoundTrip, SavedTableLoadsBackIdentical)
{
    const auto [side, full] = GetParam();
    TemporaryDirectory dir;
    EditorModel saved;
    saved.SelectSide(side);
    FillEveryField(saved);
    // The gaps are a first-row value, a whole caption and the very last field. Empty fields must
    // still take up a line, or what follows them would move up into the wrong field.
    if (!full) {
        saved.setRowText(0, RowField::Left, "");
        saved.setRowText(2, RowField::Caption, "");
        saved.setRowText(EditorModel::kExitRow, RowField::Height, "");
    }
    ASSERT_TRUE(SaveSettings(saved.table(), dir.path()).ok());

    const std::string text = ReadBytes(dir / saved.settingsFileName());
    // Five fields for eleven rows give 55 lines, and for nine rows 45. The count is the same with
    // gaps, even when the last line is empty.
    const std::size_t lines = side == Side::Axis ? 55 : 45;
    EXPECT_EQ(SplitSettingsLines(text).size(), lines);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");

    EditorModel loaded;
    loaded.SelectSide(side);
    ASSERT_TRUE(LoadSettingsInto(loaded, dir.path()).ok());
    // The loaded model starts from the same SelectSide call, so the parts of a row that are not in
    // the file agree already and any difference comes from the five saved texts.
    EXPECT_EQ(Rows(loaded), Rows(saved));
}

INSTANTIATE_TEST_SUITE_P(AllSides, SettingsRoundTrip,
                         ::testing::Combine(::testing::Values(Side::Usa, Side::Britain, Side::Axis),
                                            ::testing::Bool()),
                         [](const auto &info) {
                             // Builds a distinct test name from the side and the flag: the caption
                             // followed by "Full" for true or "WithGaps" for false.
                             return std::string(SideCaption(std::get<0>(info.param))) +
                                    (std::get<1>(info.param) ? "Full" : "WithGaps");
                         });

TEST(SettingsFile, FullUsaTableIsTheFieldsInRowOrder)
{
    EditorModel model;
    model.SelectSide(Side::Usa);
    FillEveryField(model);
    std::vector<std::string> expected;
    for (const int row : {0, 1, 2, 3, 4, 5, 8, 9, 10}) {
        expected.push_back("Caption " + std::to_string(row));
        expected.push_back(" " + std::to_string(10 + row));
        expected.push_back(" " + std::to_string(20 + row));
        expected.push_back("-" + std::to_string(row));
        expected.push_back("   ");
    }
    EXPECT_EQ(BuildSettingsFile(model.table()).value(), Lines(expected));
}

TEST(SettingsFile, HiddenRowsOfUsaNeitherSavedNorLoaded)
{
    TemporaryDirectory dir;
    EditorModel model;
    model.SelectSide(Side::Axis);
    FillEveryField(model);
    model.SelectSide(Side::Usa); // rows 6 and 7 keep their Axis texts, hidden
    ASSERT_TRUE(SaveSettings(model.table(), dir.path()).ok());
    EXPECT_EQ(ReadBytes(dir / "hangara.txt").find("Caption 6"), std::string::npos);

    EditorModel loaded;
    loaded.SelectSide(Side::Axis);
    // This text is set while Axis shows row 6. It must outlast both the switch to Usa and the
    // load, which would overwrite it if lines were dealt out to hidden rows too.
    loaded.setRowText(6, RowField::Left, "kept");
    loaded.SelectSide(Side::Usa);
    ASSERT_TRUE(LoadSettingsInto(loaded, dir.path()).ok());
    EXPECT_EQ(loaded.rowText(6, RowField::Left), "kept");
    // Selecting Usa replaced the "Caption 8" written for Axis, so the saved caption is "Germany".
    // The left value is not reset by the switch: FillEveryField wrote 10 + 8, and " 18" reaches
    // the new model only through the file.
    EXPECT_EQ(loaded.rowText(8, RowField::Caption), "Germany");
    EXPECT_EQ(loaded.rowText(8, RowField::Left), " 18");
}

TEST(SettingsFile, LoadReadsTheFileOfTheSideSelectedNow)
{
    TemporaryDirectory dir;
    // Both files exist and are long enough for their side, so a loader that remembered the earlier
    // Axis choice would succeed and put "g" into the rows.
    std::vector<std::string> britain(45, "b");
    std::vector<std::string> axis(55, "g");
    WriteBytes(dir / "hangarb.txt", Lines(britain));
    WriteBytes(dir / "hangarg.txt", Lines(axis));
    EditorModel model;
    model.SelectSide(Side::Axis);
    model.SelectSide(Side::Britain);
    ASSERT_TRUE(LoadSettingsInto(model, dir.path()).ok());
    EXPECT_EQ(model.rowText(10, RowField::Height), "b");
    EXPECT_EQ(model.row(0).label, "Typhoon"); // labels are not the loader's
    // The picture name is not among the saved lines, so it stays the one that selecting the side
    // gave.
    EXPECT_EQ(model.pictureName(), "hangarb.pic");
}

struct LineEndingCase
{
    const char *name;
    std::string text;
    std::vector<std::string> lines;
};

class SettingsLineEndings : public ::testing::TestWithParam<LineEndingCase>
{};

TEST_P(SettingsLineEndings, SplitAtCrLfOrLoneCr)
{
    const auto lines = SplitSettingsLines(GetParam().text);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), GetParam().lines);
}

// An ending closes a line and doesn't open a new one, so "a\r\nb\r\n" is two lines and an empty
// text is none. CR followed by LF counts once, while a lone LF is ordinary text. In "\r\n\r\r\n"
// the endings are CRLF, CR and CRLF, which gives three empty lines.
INSTANTIATE_TEST_SUITE_P(
    Texts, SettingsLineEndings,
    ::testing::Values(LineEndingCase{"Empty", "", {}},
                      LineEndingCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                      LineEndingCase{"LoneCr", "a\rb\r", {"a", "b"}},
                      LineEndingCase{"LoneLfStays", "a\nb\r\nc", {"a\nb", "c"}},
                      LineEndingCase{"LastLineWithoutEnding", "a\r\nlast", {"a", "last"}},
                      LineEndingCase{"EmptyLines", "\r\n\r\r\n", {"", "", ""}},
                      LineEndingCase{"CrCrLf", "a\r\r\nb", {"a", "", "b"}}),
    CaseName());

struct ExpectedText
{
    int row;
    RowField field;
    std::string text;
};

struct UsaFileCase
{
    const char *name;
    std::string contents; // of hangara.txt
    std::vector<ExpectedText> expected;
};

// Makes exactly 45 lines: 44 with CRLF after even numbers and a lone CR after odd ones, then a
// last line without an ending. Its LF must stay inside the text; if it split the line, the last
// field would hold just "last".
std::string LoneCrLoneLfAndAnUnendedLastLine()
{
    std::string text;
    for (int i = 0; i < 44; ++i)
        text += "v" + std::to_string(i) + (i % 2 ? "\r" : "\r\n");
    return text + "last\nline";
}

class UsaSettingsFile : public ::testing::TestWithParam<UsaFileCase>
{};

TEST_P(UsaSettingsFile, LoadsItsFirst45Lines)
{
    TemporaryDirectory dir;
    WriteBytes(dir / "hangara.txt", GetParam().contents);
    EditorModel model;
    model.SelectSide(Side::Usa);
    ASSERT_TRUE(LoadSettingsInto(model, dir.path()).ok());
    for (const ExpectedText &expected : GetParam().expected)
        EXPECT_EQ(model.rowText(expected.row, expected.field), expected.text)
            << "row " << expected.row;
}

// The second file has 47 lines, two more than Usa needs. They are ignored rather than refused, so
// only too few lines are an error.
INSTANTIATE_TEST_SUITE_P(Files, UsaSettingsFile,
                         ::testing::Values(UsaFileCase{"LoneCrLoneLfAndAnUnendedLastLine",
                                                       LoneCrLoneLfAndAnUnendedLastLine(),
                                                       {{0, RowField::Caption, "v0"},
                                                        {0, RowField::Left, "v1"},
                                                        {10, RowField::Height, "last\nline"}}},
                                           UsaFileCase{"ExtraLinesAreIgnored",
                                                       Lines(std::vector<std::string>(45, "x")) +
                                                           "more\r\nlines",
                                                       {{10, RowField::Height, "x"}}}),
                         CaseName());

TEST(SettingsFile, DecodesEveryByte)
{
    TemporaryDirectory dir;
    std::string all;
    // NUL is left out because a line that holds it is refused, and CR because it would end the
    // line. LF stays in, as it doesn't split lines.
    for (int b = 1; b < 256; ++b)
        if (b != '\r')
            all.push_back(static_cast<char>(b));
    std::vector<std::string> lines(55, "");
    lines[0] = all;
    WriteBytes(dir / "hangarg.txt", Lines(lines));
    EditorModel model;
    model.SelectSide(Side::Axis);
    ASSERT_TRUE(LoadSettingsInto(model, dir.path()).ok());
    const std::string caption = model.rowText(0, RowField::Caption);
    EXPECT_NE(caption.find("\xE2\x82\xAC"), std::string::npos); // 0x80 is the euro sign
    // Windows-1252 assigns no character to 0x81. Mapping it to the control character with the same
    // number, instead of to a substitute, lets saving turn it back into the same byte.
    EXPECT_NE(caption.find("\xC2\x81"), std::string::npos);     // 0x81 stays U+0081
    EXPECT_NE(caption.find("\xC3\xBF"), std::string::npos);     // 0xFF is y with diaeresis

    // Saved again, the bytes come back as they were read.
    ASSERT_TRUE(SaveSettings(model.table(), dir.path()).ok());
    EXPECT_EQ(ReadBytes(dir / "hangarg.txt"), Lines(lines));
}

// What stands in place of the settings file: a folder if the flag is set, nothing if the contents
// are empty, otherwise a file with those bytes.
struct BadFileCase
{
    const char *name;
    std::string contents; // written as hangarg.txt unless empty
    bool folder;
    std::string expectedInMessage;
};

class SettingsLoadRefusal : public ::testing::TestWithParam<BadFileCase>
{};

TEST_P(SettingsLoadRefusal, LeavesTheTableAsItWas)
{
    const BadFileCase &c = GetParam();
    TemporaryDirectory dir;
    if (c.folder)
        std::filesystem::create_directory(dir / "hangarg.txt");
    else if (!c.contents.empty())
        WriteBytes(dir / "hangarg.txt", c.contents);
    EditorModel model;
    model.SelectSide(Side::Axis);
    // Filling all visible fields first matters: a load that stored some lines before finding the
    // fault would then differ from the copy taken next.
    FillEveryField(model);
    const std::vector<MenuRow> before = Rows(model);

    const Status status = LoadSettingsInto(model, dir.path());
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.message().find("hangarg.txt\""), std::string::npos) << status.message();
    EXPECT_NE(status.message().find(c.expectedInMessage), std::string::npos) << status.message();
    EXPECT_EQ(Rows(model), before);
}

// The limits are tight: 54 lines is one short of what Axis needs. The block of NUL bytes is also a
// single line, but the NUL is what gets reported. Sixty line feeds count as one line, as LF is no
// line ending here.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsLoadRefusal,
    ::testing::Values(BadFileCase{"Missing", "", false, "there is no such file"},
                      BadFileCase{"Folder", "", true, "it is a folder"},
                      BadFileCase{"Short", Lines(std::vector<std::string>(54, "x")), false,
                                  "it has 54 lines, and a settings file of the Axis side needs 55"},
                      BadFileCase{"OneLine", std::string(1000, 'z'), false, "it has 1 line,"},
                      BadFileCase{"NulBytes", std::string(4096, '\0'), false,
                                  "line 1 holds a NUL character"},
                      BadFileCase{"LineFeedsOnly", std::string(60, '\n'), false, "it has 1 line,"}),
    CaseName());

TEST(SettingsFile, NoSideTouchesNoFile)
{
    TemporaryDirectory dir;
    // With no side there is no name to put before the extension. A file called just ".txt" lies
    // ready, so the load has to fail for the missing side and not because nothing is there.
    WriteBytes(dir / ".txt", "x");
    EditorModel model;
    EXPECT_FALSE(SaveSettings(model.table(), dir.path()).ok());
    const Status status = LoadSettingsInto(model, dir.path());
    EXPECT_NE(status.message().find("Choose a side"), std::string::npos);
    EXPECT_EQ(Listing(dir.path()), ".txt\n");
}

TEST(SettingsFile, BinaryGarbageLoadsWholeOrNotAtAll)
{
    for (const unsigned seed : {1u, 7u, 12345u}) {
        TemporaryDirectory dir;
        std::string garbage;
        unsigned state = seed;
        for (int i = 0; i < 3000; ++i) {
            // A fixed generator gives the same bytes on each run, and unsigned overflow wraps by
            // definition. Bits 16 to 23 of the state become the next byte.
            state = state * 1103515245u + 12345u;
            garbage.push_back(static_cast<char>(state >> 16));
            // Replaces 75 of the 3000 bytes, at 0, 40 and so on up to 2960, and thus ensures at
            // least 75 lines. By chance alone only about one byte in 256 would be a CR, some 12 in
            // all.
            if (seed == 7u && i % 40 == 0)
                garbage.back() = '\r'; // enough lines to load
        }
        WriteBytes(dir / "hangarg.txt", garbage);
        EditorModel model;
        model.SelectSide(Side::Axis);
        const std::vector<MenuRow> before = Rows(model);
        const auto split = SplitSettingsLines(garbage);
        // Only the first 55 lines are searched, as the loader reads no further and a NUL beyond
        // them does no harm. The minimum keeps the end iterator inside a shorter list.
        const bool nulRead = std::any_of(
            split.begin(), split.begin() + std::min<std::size_t>(55, split.size()),
            [](std::string_view line) { return line.find('\0') != std::string_view::npos; });
        const bool enoughLines = split.size() >= 55 && !nulRead;

        const Status status = LoadSettingsInto(model, dir.path());
        // The expected result is worked out from the split lines, so the test holds for whatever
        // bytes a seed yields.
        EXPECT_EQ(status.ok(), enoughLines) << status.message();
        if (!status.ok()) {
            EXPECT_EQ(Rows(model), before);
            continue;
        }
        // Whatever was read can be written again, byte for byte.
        ASSERT_TRUE(SaveSettings(model.table(), dir.path()).ok());
        const auto lines = SplitSettingsLines(garbage);
        std::string expected;
        // Saving writes the 55 lines that were loaded and ends them with CRLF. Lone CRs are
        // thereby changed and surplus lines dropped, so the comparison is with the rebuilt lines,
        // not with the whole garbage.
        for (std::size_t i = 0; i < 55; ++i)
            expected += std::string(lines[i]) + "\r\n";
        EXPECT_EQ(ReadBytes(dir / "hangarg.txt"), expected);
    }
}
