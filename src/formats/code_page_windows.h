#pragma once

#include "formats/code_page.h"

#include <memory>

namespace menumaker {

// Windows only. The Windows code page `identifier` (1252, 1251, ...) as the system converts it;
// nothing when it is not a single-byte code page or the system does not know it.
std::unique_ptr<CodePage> WindowsCodePage(unsigned identifier);

} // namespace menumaker
