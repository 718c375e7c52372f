#include "formats/code_page.h"

namespace menumaker {

// The host program's files are Windows-1252 wherever they are made away from Windows.
const CodePage &ActiveCodePage()
{
    return Windows1252();
}

} // namespace menumaker
