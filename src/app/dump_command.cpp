/*
 * Prints a menu file as lines of tab-separated fields, once the reading and the table check have
 * both passed, so that a refused file leaves the output empty.
 */
#include "app/dump_command.h"

#include "app/exit_status.h"
#include "formats/menu_file_reader.h"

#include <string>
#include <string_view>

namespace menumaker::app {

namespace {

// The text with the characters that would end its line or field written as escapes.
std::string Escaped(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    // Going byte by byte keeps UTF-8 whole, as no byte of a multi-byte character equals one of
    // these four.
    for (const char c : text) {
        switch (c) {
        // The backslash is doubled so that a backslash followed by the letter n in a caption
        // cannot be taken for an escaped line feed.
        case '\\':
            escaped += "\\\\";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        case '\t':
            escaped += "\\t";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

int DumpMenuFile(const std::filesystem::path &file, std::ostream &out, std::ostream &err)
{
    const Result<MenuFileContents> read = ReadMenuFile(file);
    if (!read.ok())
        return Refuse(err, read.message());
    const MenuFileContents &contents = read.value();
    if (const Result<MenuTable> table = contents.table(); !table.ok())
        return Refuse(err, table.message());

    out << Escaped(contents.pictureName) << '\n';
    for (const MenuEntry &entry : contents.entries)
        out << entry.row + 1 << '\t' << Escaped(entry.caption) << '\t' << entry.rect.left << '\t'
            << entry.rect.top << '\t' << entry.rect.width << '\t' << entry.rect.height << '\n';
    out.flush();
    return kExitSuccess;
}

} // namespace menumaker::app
