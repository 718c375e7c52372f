#include "formats/field_check.h"

namespace menumaker {

Status NoSideSelected()
{
    return Status::Error("Choose a side (USA, Britain or Axis) first: the file names and the "
                         "entries depend on it.");
}

std::string RowDescription(const MenuTable &table, int row)
{
    const std::string &caption = table.rowText(row, RowField::Caption);
    const std::string number = "Row " + std::to_string(row + 1);
    return caption.empty() ? number + " (no caption)" : number + " (\"" + caption + "\")";
}

Result<std::string> EncodeField(std::string_view text, const std::string &what,
                                const CodePage &codePage)
{
    CodePage::Encoded encoded = codePage.encode(text);
    if (encoded.ok())
        return std::move(encoded.bytes);
    const std::string &character = *encoded.unencodable;
    const bool malformed =
        character.size() == 1 && static_cast<unsigned char>(character[0]) >= 0x80;
    if (malformed)
        return Status::Error(what + ": \"" + std::string(text) +
                             "\" is not valid text; only characters of the code page " +
                             codePage.name() + " can be written.");
    return Status::Error(what + ": \"" + std::string(text) + "\" holds the character \"" +
                         character + "\", which the code page " + codePage.name() +
                         " cannot write; only its characters can be used.");
}

} // namespace menumaker
