/*
 * Writes a table's rows as lines of text and reads them back. The lines carry no names, so a value
 * is known only by its place: saving and loading must both go through SideRows and, within a row,
 * through kRowFields in the same order. Saving builds all the bytes first and then writes them
 * under a lock; loading fills a copy of the table given.
 */
#include "formats/settings_file.h"

#include "formats/atomic_file.h"
#include "formats/field_check.h"
#include "formats/file_pair.h"
#include "formats/file_system_error.h"
#include "formats/plain_file_reader.h"
#include "formats/settings_lines.h"
#include "model/side_profile.h"

#include <system_error>

namespace fs = std::filesystem;

namespace menumaker {

// A carriage return ends a line and takes a line feed right after it along; a lone line feed stays
// in the text. "a\r\n\r\nb" gives "a", "" and "b", and a line end at the very end adds no empty
// line. The views point into the text given, which must outlive them.
std::vector<std::string_view> SplitSettingsLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

Result<std::string> BuildSettingsFile(const MenuTable &table, const CodePage &codePage)
{
    if (!table.side)
        return NoSideSelected();
    std::string bytes;
    for (const int row : SideRows(table)) {
        for (const RowField field : kRowFields) {
            const std::string &text = table.rowText(row, field);
            const std::string what =
                RowDescription(table, row) + ", " + std::string(FieldName(field));
            if (text.find('\r') != std::string::npos)
                return Status::failure(what + ": the text holds a carriage return, which would "
                                              "split it in the settings file.");
            Result<std::string> encoded = EncodeField(text, what, codePage);
            if (!encoded.ok())
                return encoded.status();
            bytes += encoded.value();
            bytes += "\r\n";
        }
    }
    return bytes;
}

fs::path SettingsFileName(Side side)
{
    return fs::path(ProfileOf(side).settingsFileName);
}

Status SaveSettings(const MenuTable &table, const fs::path &directory, const CodePage &codePage)
{
    // Comes before the lock, so a table that is refused leaves the directory alone. Its success
    // also proves that a side is set, which the uses of *table.side below rely on.
    Result<std::string> bytes = BuildSettingsFile(table, codePage);
    if (!bytes.ok())
        return bytes.status();
    // Held in a variable until the function returns, so that the write happens while the lock is
    // in place.
    const Result<FileLock> lock = LockPair(directory, *table.side);
    if (!lock)
        return lock.status();
    return WriteFileAtomically(directory / SettingsFileName(*table.side), bytes.value());
}

Result<MenuTable> LoadSettings(const MenuTable &table, const fs::path &directory,
                               const CodePage &codePage)
{
    if (!table.side)
        return NoSideSelected();
    const fs::path path = directory / SettingsFileName(*table.side);
    Result<PlainFileReader> file =
        PlainFileReader::open(path, "settings file", "\"Make  .mnu file\" writes it");
    if (!file.ok())
        return file.status();

    const std::vector<int> rows = SideRows(table);
    const std::size_t needed = rows.size() * kRowFields.size();
    PlainFileReader reader = std::move(file).value();
    const Result<std::vector<std::string>> read = ReadSettingsLines(
        [&reader](char *buffer, std::size_t capacity) { return reader.read(buffer, capacity); },
        needed, codePage);
    if (!read.ok())
        return Status::failure(CannotRead(path, read.message()));
    const std::vector<std::string> &lines = read.value();
    // Tested before any line is used, since the loop below takes exactly this many lines without
    // checking the index.
    if (lines.size() < needed)
        return Status::failure(CannotRead(
            path, "it has " + std::to_string(lines.size()) +
                      (lines.size() == 1 ? " line" : " lines") + ", and a settings file of the " +
                      std::string(SideCaption(*table.side)) + " side needs " +
                      std::to_string(needed) + " (five for each of its " +
                      std::to_string(rows.size()) + " rows); the table was left as it was"));

    // The caller's table is not changed, and rows that are not among the side's rows keep the
    // values they had in it.
    MenuTable loaded = table;
    std::size_t line = 0;
    for (const int row : rows)
        for (const RowField field : kRowFields)
            loaded.rows[row].text(field) = lines[line++];
    return loaded;
}

} // namespace menumaker
