#include "formats/menu_file.h"
namespace menumaker {
Result<std::string> BuildMenuFile(const EditorModel &, const CodePage &)
{
    return Status::Error("not yet");
}
Status WriteMenuFile(const EditorModel &, const std::filesystem::path &, const CodePage &)
{
    return Status::Error("not yet");
}
} // namespace menumaker
