// Any bytes as a menu file: the reader refuses them with a message naming an offset, or
// takes them, and then the table of every side the file fits writes the same bytes again.
#include "formats/menu_file_reader.h"
#include "fuzz_require.h"

#include <cstdint>
#include <string>
#include <string_view>

using namespace menumaker;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const Result<MenuFileContents> first = ParseMenuFile(bytes, "menu.mnu");
    for (const char *name : {"menu.mnu", "hangara.mnu", "HANGARB.MNU", "hangarg.mnu"}) {
        const Result<MenuFileContents> read = ParseMenuFile(bytes, name);
        FUZZ_REQUIRE(read.ok() == first.ok());
        if (!read.ok()) {
            FUZZ_REQUIRE(read.message().find(": it is not a menu file: at offset ") !=
                         std::string::npos);
            continue;
        }
        const MenuFileContents &contents = read.value();
        FUZZ_REQUIRE(size <= kMaxMenuFileSize);
        FUZZ_REQUIRE(contents.EntryCount() == 9 || contents.EntryCount() == 11);
        FUZZ_REQUIRE(contents.entries == first.value().entries);
        FUZZ_REQUIRE(contents.table().ok() == contents.side.has_value());
        bool sideFits = !contents.side;
        for (const Side side : contents.possibleSides()) {
            sideFits = sideFits || contents.side == side;
            const Result<MenuTable> table = contents.tableFor(side);
            FUZZ_REQUIRE(table.ok());
            const Result<std::string> again = BuildMenuFile(table.value());
            FUZZ_REQUIRE(again.ok());
            FUZZ_REQUIRE(again.value() == bytes);
        }
        FUZZ_REQUIRE(sideFits);
    }
    return 0;
}
