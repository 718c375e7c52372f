#pragma once

#include <QList>
#include <QString>

class QAction;

namespace menumaker::ui {

// Help > Keys: the shortcuts among the editor's `actions`, then the locator's mouse and keys.
QString KeysText(const QList<QAction *> &actions);
// Help > About: the program's name, version and what it does.
QString AboutText();

} // namespace menumaker::ui
