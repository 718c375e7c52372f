#include "formats/settings_file.h"
namespace menumaker {
Result<std::string> BuildSettingsFile(const EditorModel &, const CodePage &)
{
    return Status::Error("not yet");
}
Status SaveSettings(const EditorModel &, const std::filesystem::path &, const CodePage &)
{
    return Status::Error("not yet");
}
Status LoadSettings(EditorModel &, const std::filesystem::path &, const CodePage &)
{
    return Status::Error("not yet");
}
} // namespace menumaker
