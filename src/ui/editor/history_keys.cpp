/*
 * Gathers the undo and redo keys, fixed ones first and then the desktop's bindings without
 * repeats, and tests key presses against both lists.
 */
#include "ui/editor/history_keys.h"

#include <QKeyEvent>

namespace menumaker::ui {

namespace {

void AddOnce(QList<QKeySequence> &keys, const QList<QKeySequence> &more)
{
    for (const QKeySequence &key : more)
        if (!key.isEmpty() && !keys.contains(key))
            keys << key;
}

} // namespace

QList<QKeySequence> UndoKeys()
{
    // Ctrl+Z stays first because a QAction shows the first of its shortcuts in the menu.
    QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::Key_Z)};
    AddOnce(keys, QKeySequence::keyBindings(QKeySequence::Undo));
    return keys;
}

QList<QKeySequence> RedoKeys()
{
    QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                             QKeySequence(Qt::CTRL | Qt::Key_Y)};
    AddOnce(keys, QKeySequence::keyBindings(QKeySequence::Redo));
    return keys;
}

bool IsHistoryKey(const QKeyEvent &event)
{
    // The lists catch the fixed keys even where the desktop binds others.
    const QKeySequence pressed(event.keyCombination());
    return UndoKeys().contains(pressed) || RedoKeys().contains(pressed) ||
           event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo);
}

} // namespace menumaker::ui
