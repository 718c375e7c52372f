#pragma once

#include <QString>

namespace menumaker::ui {

// Help > Keys: the keys of the locator window.
QString LocatorKeysText();
// Help > About: the program's name, version and what it does.
QString AboutText();

} // namespace menumaker::ui
