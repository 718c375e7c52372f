#pragma once

#include <QKeySequence>
#include <QList>

class QKeyEvent;

namespace menumaker::ui {

// The keys of the edit history: Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo, whatever the
// desktop's own choice, and the desktop's undo and redo keys as well.
QList<QKeySequence> UndoKeys();
QList<QKeySequence> RedoKeys();
// Whether the key press is one of the above; a text field must leave such keys to the
// history instead of undoing its own typing.
bool IsHistoryKey(const QKeyEvent &event);

} // namespace menumaker::ui
