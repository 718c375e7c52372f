#include "app/dump_command.h"

#include "app/exit_status.h"
#include "formats/menu_file_reader.h"

namespace menumaker::app {

int DumpMenuFile(const std::filesystem::path &file, std::ostream &out, std::ostream &err)
{
    const Result<MenuFileContents> read = ReadMenuFile(file);
    if (!read.ok())
        return Refuse(err, read.message());
    const MenuFileContents &contents = read.value();
    if (const Result<MenuTable> table = contents.table(); !table.ok())
        return Refuse(err, table.message());

    out << contents.pictureName << '\n';
    for (const MenuEntry &entry : contents.entries)
        out << entry.row + 1 << '\t' << entry.caption << '\t' << entry.rect.left << '\t'
            << entry.rect.top << '\t' << entry.rect.width << '\t' << entry.rect.height << '\n';
    out.flush();
    return kExitSuccess;
}

} // namespace menumaker::app
