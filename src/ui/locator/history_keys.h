#pragma once

#include <QKeySequence>
#include <QList>

class QKeyEvent;
class QLineEdit;

namespace menumaker::ui {

// The keys of the edit history in both windows: Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo,
// whatever the desktop's own choice, and the desktop's undo and redo keys as well.
QList<QKeySequence> UndoKeys();
QList<QKeySequence> RedoKeys();
// Whether the key press is one of the above; a text field must leave such keys to the
// history instead of undoing its own typing.
bool IsHistoryKey(const QKeyEvent &event);
// The field's own undo would compete with the history: its undo keys reach the window's
// actions instead, and do nothing while those are disabled.
void LeaveHistoryKeysToWindow(QLineEdit &field);

} // namespace menumaker::ui
