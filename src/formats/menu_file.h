#pragma once

#include "formats/code_page.h"
#include "formats/status.h"
#include "model/editor_model.h"

#include <filesystem>
#include <string>

namespace menumaker {

// The longest text the menu file can hold: its length byte counts the terminating zero.
inline constexpr std::size_t kMaxMenuTextLength = 254;

// The bytes of the side's menu file, or why the table cannot be written.
Result<std::string> BuildMenuFile(const EditorModel &model,
                                  const CodePage &codePage = ActiveCodePage());

// Checks that both the menu file and the settings file can be written, then writes the menu
// file `MenuFileName` into `directory`. Nothing is touched when a check fails.
Status WriteMenuFile(const EditorModel &model, const std::filesystem::path &directory,
                     const CodePage &codePage = ActiveCodePage());

} // namespace menumaker
