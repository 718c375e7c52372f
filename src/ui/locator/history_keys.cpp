/*
 * Builds the lists of undo and redo keys and tests key presses against them, which lets an event
 * filter turn those keys away from a text field.
 */
#include "ui/locator/history_keys.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace menumaker::ui {

namespace {

// Fixed keys stay first and none is listed twice: where the desktop also undoes with Ctrl+Z,
// UndoKeys still holds it once.
void AddOnce(QList<QKeySequence> &keys, const QList<QKeySequence> &more)
{
    for (const QKeySequence &key : more)
        if (!key.isEmpty() && !keys.contains(key))
            keys << key;
}

class HistoryKeyFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // ShortcutOverride asks the field whether it wants the key itself; left ignored, the key
        // goes on to the window's shortcuts. A KeyPress follows when no shortcut took it, and is
        // stopped here before the field's own undo sees it.
        if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
            IsHistoryKey(*static_cast<QKeyEvent *>(event))) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QList<QKeySequence> UndoKeys()
{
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
    const QKeySequence pressed(event.keyCombination());
    return UndoKeys().contains(pressed) || RedoKeys().contains(pressed) ||
           event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo);
}

void LeaveHistoryKeysToWindow(QLineEdit &field)
{
    field.installEventFilter(new HistoryKeyFilter(&field));
}

} // namespace menumaker::ui
