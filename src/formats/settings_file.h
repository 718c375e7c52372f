#pragma once

#include "formats/code_page.h"
#include "formats/status.h"
#include "model/editor_model.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace menumaker {

// The rows a settings file holds: 0-5, 6-7 on Axis only, then 8-10; five lines each.
std::vector<int> SettingsRows(const EditorModel &model);

// Splits text at CR LF or a lone CR; a lone LF stays in its line; a last line without an
// ending counts.
std::vector<std::string_view> SplitSettingsLines(std::string_view text);

// The bytes of the side's settings file (one line per field, CR LF), or why not.
Result<std::string> BuildSettingsFile(const EditorModel &model,
                                      const CodePage &codePage = ActiveCodePage());

// Writes `SettingsFileName` into `directory`.
Status SaveSettings(const EditorModel &model, const std::filesystem::path &directory,
                    const CodePage &codePage = ActiveCodePage());

// Reads `SettingsFileName` from `directory` into the rows' five texts. All or nothing: a
// missing or short file leaves the table as it was.
Status LoadSettings(EditorModel &model, const std::filesystem::path &directory,
                    const CodePage &codePage = ActiveCodePage());

} // namespace menumaker
