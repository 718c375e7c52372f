/*
 * Keeps the keys and the mouse uses in two tables, from which key matching, the short hint and the
 * full help are all derived, so a key changed in its table changes in the texts too.
 * FindLocatorKey turns a key press into an action and a step. The hint and the help walk both
 * tables, the hint taking just the entries that have one. The tables hold untranslated texts,
 * which are translated when a hint or help text is built.
 */
#include "ui/locator/locator_keys.h"

#include "ui/locator/history_keys.h"

#include <QCoreApplication>
#include <QStringList>

namespace menumaker::ui {

namespace {

// The context must be the one given to QT_TRANSLATE_NOOP in the tables, which only marks a text
// for translation and leaves it as it is; under another context the lookup would find nothing.
QString Translated(const char *text)
{
    return QCoreApplication::translate("LocatorKeys", text);
}

// Steps are in picture directions, with y growing downwards: a step of 10 gives {-10, 0} for Left
// and {0, -10} for Up.
QList<LocatorKeyStroke> Arrows(Qt::KeyboardModifiers modifiers, int step)
{
    return {{modifiers | Qt::Key_Left, {-step, 0}},
            {modifiers | Qt::Key_Right, {step, 0}},
            {modifiers | Qt::Key_Up, {0, -step}},
            {modifiers | Qt::Key_Down, {0, step}}};
}

// Takes the first combination of each sequence, so the sequences must not be empty; UndoKeys and
// RedoKeys leave empty ones out.
QList<LocatorKeyStroke> Strokes(const QList<QKeySequence> &keys)
{
    QList<LocatorKeyStroke> strokes;
    for (const QKeySequence &key : keys)
        strokes.push_back({key[0]});
    return strokes;
}

// Leaves out strokes that are matched but not shown to the user, such as the Backtab forms in
// which Qt delivers Shift+Tab.
QList<QKeySequence> NamedKeys(const QList<LocatorKeyStroke> &strokes)
{
    QList<QKeySequence> keys;
    for (const LocatorKeyStroke &stroke : strokes)
        if (stroke.named)
            keys << QKeySequence(stroke.combination);
    return keys;
}

// The step of Ctrl with the arrow keys, for the way across the picture.
constexpr int kLongStep = 10;

} // namespace

const std::vector<LocatorKey> &LocatorKeys()
{
    // Built on the first call and kept, so the desktop's undo and redo keys are those bound at
    // that moment. The order of entries is also their order in the hint and the help, and a null
    // hint keeps an entry out of the hint alone.
    static const std::vector<LocatorKey> keys{
        {LocatorAction::FindAll,
         {{Qt::Key_F}},
         QT_TRANSLATE_NOOP("LocatorKeys", "find every row's caption on the picture and measure it"),
         QT_TRANSLATE_NOOP("LocatorKeys", "find all")},
        {LocatorAction::Move, Arrows(Qt::NoModifier, 1),
         QT_TRANSLATE_NOOP("LocatorKeys", "move the rectangle by one unit"),
         QT_TRANSLATE_NOOP("LocatorKeys", "move"), QT_TRANSLATE_NOOP("LocatorKeys", "Arrows")},
        {LocatorAction::Move, Arrows(Qt::ControlModifier, kLongStep),
         QT_TRANSLATE_NOOP("LocatorKeys", "move the rectangle by ten units"), nullptr},
        {LocatorAction::Resize, Arrows(Qt::ShiftModifier, 1),
         QT_TRANSLATE_NOOP("LocatorKeys",
                           "make the rectangle wider, narrower, taller or shorter by one unit"),
         QT_TRANSLATE_NOOP("LocatorKeys", "size"),
         QT_TRANSLATE_NOOP("LocatorKeys", "Shift+arrows")},
        {LocatorAction::Resize, Arrows(Qt::ControlModifier | Qt::ShiftModifier, kLongStep),
         QT_TRANSLATE_NOOP("LocatorKeys",
                           "make the rectangle wider, narrower, taller or shorter by ten units"),
         nullptr},
        {LocatorAction::NextRow,
         {{Qt::Key_Tab}, {Qt::Key_PageDown}},
         QT_TRANSLATE_NOOP("LocatorKeys", "next row"),
         QT_TRANSLATE_NOOP("LocatorKeys", "next row")},
        {LocatorAction::PreviousRow,
         {{Qt::ShiftModifier | Qt::Key_Tab},
          {Qt::Key_PageUp},
          {Qt::ShiftModifier | Qt::Key_Backtab, {}, false},
          {Qt::Key_Backtab, {}, false}},
         QT_TRANSLATE_NOOP("LocatorKeys", "previous row"),
         nullptr},
        {LocatorAction::CancelOrBack,
         {{Qt::Key_Escape}},
         QT_TRANSLATE_NOOP("LocatorKeys",
                           "cancel the drag under way; without one, back to the editor"),
         QT_TRANSLATE_NOOP("LocatorKeys", "cancel")},
        {LocatorAction::Undo, Strokes(UndoKeys()), QT_TRANSLATE_NOOP("LocatorKeys", "undo"),
         QT_TRANSLATE_NOOP("LocatorKeys", "undo")},
        {LocatorAction::Redo, Strokes(RedoKeys()), QT_TRANSLATE_NOOP("LocatorKeys", "redo"),
         nullptr},
    };
    return keys;
}

const std::vector<LocatorMouseUse> &LocatorMouseUses()
{
    static const std::vector<LocatorMouseUse> uses{
        {QT_TRANSLATE_NOOP("LocatorKeys", "Drag"),
         QT_TRANSLATE_NOOP("LocatorKeys", "measure the current row's rectangle"), nullptr},
        {QT_TRANSLATE_NOOP("LocatorKeys", "Click a caption"),
         QT_TRANSLATE_NOOP("LocatorKeys",
                           "measure the current row's rectangle around the caption's box or text"),
         nullptr},
        {QT_TRANSLATE_NOOP("LocatorKeys", "Click a marker"),
         QT_TRANSLATE_NOOP("LocatorKeys", "hide it"), nullptr},
        {QT_TRANSLATE_NOOP("LocatorKeys", "Right click"),
         QT_TRANSLATE_NOOP("LocatorKeys", "back to the editor"),
         QT_TRANSLATE_NOOP("LocatorKeys", "editor")},
    };
    return uses;
}

std::optional<LocatorKeyMatch> FindLocatorKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Other modifiers are masked out, since the keypad flag that Qt sets on keypad keys would make
    // the comparison fail for an arrow pressed there.
    const QKeyCombination pressed(
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier),
        Qt::Key(key));
    // The first match wins, so a combination listed under two actions would reach only the earlier
    // one. Ctrl+Shift+Right matches no Move entry, as modifiers are compared whole, and gives
    // Resize with the step {10, 0}.
    for (const LocatorKey &entry : LocatorKeys())
        for (const LocatorKeyStroke &stroke : entry.strokes)
            if (stroke.combination == pressed)
                return LocatorKeyMatch{entry.action, stroke.step};
    return std::nullopt;
}

QString KeyNames(const QList<QKeySequence> &keys)
{
    QStringList names;
    for (const QKeySequence &key : keys)
        names << key.toString(QKeySequence::NativeText);
    return names.join(QStringLiteral(", "));
}

QString LocatorKeyHintText()
{
    const QString entry = Translated("%1: %2");
    QStringList parts;
    // Without hintKeys the first stroke stands for the entry, so NextRow shows Tab and not Page
    // Down; an entry with a hint but no hintKeys therefore needs at least one stroke.
    for (const LocatorKey &key : LocatorKeys())
        if (key.hint)
            parts << entry.arg(key.hintKeys ? Translated(key.hintKeys)
                                            : KeyNames({QKeySequence(key.strokes[0].combination)}),
                               Translated(key.hint));
    for (const LocatorMouseUse &use : LocatorMouseUses())
        if (use.hint)
            parts << entry.arg(Translated(use.name), Translated(use.hint));
    return parts.join(QStringLiteral("   "));
}

QString LocatorKeysHelpText()
{
    const QString entry = Translated("%1: %2");
    QStringList lines;
    for (const LocatorMouseUse &use : LocatorMouseUses())
        lines << entry.arg(Translated(use.name), Translated(use.description));
    // Every named stroke is listed here, joined by commas, unlike in the hint. Both texts go into
    // one arg call, so a percent sign followed by a digit in a key's name is not taken for a
    // placeholder.
    for (const LocatorKey &key : LocatorKeys())
        lines << entry.arg(KeyNames(NamedKeys(key.strokes)), Translated(key.description));
    return lines.join(QLatin1Char('\n'));
}

} // namespace menumaker::ui
