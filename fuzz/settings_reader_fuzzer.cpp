// Any bytes as the settings file of each side: the load takes all of it or leaves the table
// as it was, and whatever it took saves and loads back unchanged. Text in the code page loads
// exactly as its lines split; text with a byte-order mark loads as valid UTF-8 or not at all.
#include "formats/settings_file.h"
#include "formats/utf8.h"
#include "fuzz_require.h"
#include "model/editor_model.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace menumaker;

namespace {

Status LoadSettingsInto(EditorModel &model, const fs::path &directory)
{
    Result<MenuTable> loaded = LoadSettings(model.table(), directory);
    if (!loaded.ok())
        return loaded.status();
    model.setTable(std::move(loaded).value());
    return Status::success();
}

const fs::path &Directory()
{
    static const fs::path directory = [] {
        const fs::path path =
            fs::temp_directory_path() / ("menumaker-fuzz-settings-" + std::to_string(getpid()));
        fs::create_directories(path);
        return path;
    }();
    return directory;
}

struct RemoveDirectoryAtExit
{
    ~RemoveDirectoryAtExit()
    {
        std::error_code ignored;
        fs::remove_all(Directory(), ignored);
    }
} removeDirectoryAtExit;

void WriteBytes(const fs::path &path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    FUZZ_REQUIRE(out.good());
}

std::string ReadBytes(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<MenuRow> Rows(const EditorModel &model)
{
    std::vector<MenuRow> rows;
    for (int row = 0; row < EditorModel::kRowCount; ++row)
        rows.push_back(model.row(row));
    return rows;
}

// Every field of every row holds a text of its own, so a change anywhere shows.
void FillEveryField(EditorModel &model, const std::string &mark)
{
    for (int row = 0; row < EditorModel::kRowCount; ++row)
        for (const RowField field : kRowFields)
            model.setRowText(row, field,
                             mark + std::to_string(row) + std::string(FieldName(field)));
}

bool StartsWithByteOrderMark(std::string_view bytes)
{
    return bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") ||
           bytes.starts_with("\xFE\xFF");
}

// Texts loaded are valid UTF-8 without CR or NUL; saved (when the code page holds them), they
// load back unchanged.
void CheckLoadedTextsSaveAndLoadBack(const EditorModel &model, Side side,
                                     const std::vector<int> &rows)
{
    for (const int row : rows)
        for (const RowField field : kRowFields) {
            const std::string &text = model.rowText(row, field);
            FUZZ_REQUIRE(text.find('\r') == std::string::npos);
            FUZZ_REQUIRE(text.find('\0') == std::string::npos);
            for (Utf8Reader reader(text); !reader.atEnd();)
                FUZZ_REQUIRE(DecodeUtf8Sequence(reader.nextSequence()).has_value());
        }
    if (!SaveSettings(model.table(), Directory()).ok())
        return;
    EditorModel again;
    again.SelectSide(side);
    FillEveryField(again, "again");
    FUZZ_REQUIRE(LoadSettingsInto(again, Directory()).ok());
    for (const int row : rows)
        FUZZ_REQUIRE(again.row(row).texts == model.row(row).texts);
}

void CheckSide(Side side, std::string_view bytes)
{
    EditorModel model;
    model.SelectSide(side);
    FillEveryField(model, "before");
    const std::vector<MenuRow> before = Rows(model);
    const std::string pictureName = model.pictureName();
    const fs::path file = Directory() / model.settingsFileName();
    WriteBytes(file, bytes);

    const std::vector<int> rows = SideRows(model.table());
    const std::size_t needed = rows.size() * kRowFields.size();
    const std::vector<std::string_view> lines = SplitSettingsLines(bytes);
    // A line ends at every CR (with the LF after it); an unended last line counts too.
    const bool unendedLast = !bytes.empty() && !bytes.ends_with('\r') && !bytes.ends_with("\r\n");
    FUZZ_REQUIRE(lines.size() ==
                 static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\r')) +
                     unendedLast);
    for (const std::string_view text : lines)
        FUZZ_REQUIRE(text.find('\r') == std::string_view::npos);
    const Status status = LoadSettingsInto(model, Directory());
    FUZZ_REQUIRE(model.side() == side && model.pictureName() == pictureName);
    if (!status.ok()) {
        FUZZ_REQUIRE(!status.message().empty());
        FUZZ_REQUIRE(Rows(model) == before);
    }
    if (StartsWithByteOrderMark(bytes)) {
        if (status.ok())
            CheckLoadedTextsSaveAndLoadBack(model, side, rows);
        return;
    }
    const std::size_t read = std::min(needed, lines.size());
    const bool nulRead = std::any_of(
        lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(read),
        [](std::string_view line) { return line.find('\0') != std::string_view::npos; });
    FUZZ_REQUIRE(status.ok() == (lines.size() >= needed && !nulRead));
    if (!status.ok())
        return;

    // Each row read took its five lines in order; every other row, and every label, stayed.
    std::string expectedFile;
    std::size_t line = 0;
    std::vector<MenuRow> expected = before;
    for (const int row : rows)
        for (const RowField field : kRowFields) {
            expected[row].text(field) = ActiveCodePage().decode(lines[line]);
            expectedFile += std::string(lines[line++]) + "\r\n";
        }
    FUZZ_REQUIRE(Rows(model) == expected);

    // Saved, the file holds the lines read, byte for byte, and loads back unchanged.
    FUZZ_REQUIRE(SaveSettings(model.table(), Directory()).ok());
    FUZZ_REQUIRE(ReadBytes(file) == expectedFile);
    CheckLoadedTextsSaveAndLoadBack(model, side, rows);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    for (const Side side : {Side::Usa, Side::Britain, Side::Axis})
        CheckSide(side, bytes);
    return 0;
}
