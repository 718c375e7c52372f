#include "ui/locator/locator_keys.h"

#include <QCoreApplication>
#include <QStringList>

namespace menumaker::ui {

namespace {

QString Translated(const char *text)
{
    return QCoreApplication::translate("LocatorKeys", text);
}

QList<LocatorKeyStroke> Arrows(Qt::KeyboardModifiers modifiers, int step)
{
    return {{modifiers | Qt::Key_Left, {-step, 0}},
            {modifiers | Qt::Key_Right, {step, 0}},
            {modifiers | Qt::Key_Up, {0, -step}},
            {modifiers | Qt::Key_Down, {0, step}}};
}

// The step of Ctrl with the arrow keys, for the way across the picture.
constexpr int kLongStep = 10;

} // namespace

const std::vector<LocatorKey> &LocatorKeys()
{
    static const std::vector<LocatorKey> keys{
        {LocatorAction::FindAll,
         {{QKeyCombination(Qt::Key_F), {}}},
         {QT_TRANSLATE_NOOP("LocatorKeys", "F"),
          QT_TRANSLATE_NOOP("LocatorKeys",
                            "find every row's caption on the picture and measure it"),
          QT_TRANSLATE_NOOP("LocatorKeys", "F: find all")}},
        {LocatorAction::Move,
         Arrows(Qt::NoModifier, 1),
         {QT_TRANSLATE_NOOP("LocatorKeys", "Arrow keys"),
          QT_TRANSLATE_NOOP("LocatorKeys", "move the rectangle by one unit"),
          QT_TRANSLATE_NOOP("LocatorKeys", "Arrows: move")}},
        {LocatorAction::Move,
         Arrows(Qt::ControlModifier, kLongStep),
         {QT_TRANSLATE_NOOP("LocatorKeys", "Ctrl+arrow keys"),
          QT_TRANSLATE_NOOP("LocatorKeys", "move the rectangle by ten units"), nullptr}},
        {LocatorAction::Resize,
         Arrows(Qt::ShiftModifier, 1),
         {QT_TRANSLATE_NOOP("LocatorKeys", "Shift+arrow keys"),
          QT_TRANSLATE_NOOP("LocatorKeys",
                            "make the rectangle wider, narrower, taller or shorter by one unit"),
          QT_TRANSLATE_NOOP("LocatorKeys", "Shift+arrows: size")}},
        {LocatorAction::Resize,
         Arrows(Qt::ControlModifier | Qt::ShiftModifier, kLongStep),
         {QT_TRANSLATE_NOOP("LocatorKeys", "Ctrl+Shift+arrow keys"),
          QT_TRANSLATE_NOOP("LocatorKeys",
                            "make the rectangle wider, narrower, taller or shorter by ten units"),
          nullptr}},
        {LocatorAction::NextRow,
         {{QKeyCombination(Qt::Key_PageDown), {}}, {QKeyCombination(Qt::Key_Tab), {}}},
         {QT_TRANSLATE_NOOP("LocatorKeys", "Page Down, Tab"),
          QT_TRANSLATE_NOOP("LocatorKeys", "next row"),
          QT_TRANSLATE_NOOP("LocatorKeys", "Tab: next row")}},
        {LocatorAction::PreviousRow,
         {{QKeyCombination(Qt::Key_PageUp), {}},
          {Qt::ShiftModifier | Qt::Key_Backtab, {}},
          {QKeyCombination(Qt::Key_Backtab), {}},
          {Qt::ShiftModifier | Qt::Key_Tab, {}}},
         {QT_TRANSLATE_NOOP("LocatorKeys", "Page Up, Shift+Tab"),
          QT_TRANSLATE_NOOP("LocatorKeys", "previous row"), nullptr}},
        {LocatorAction::CancelOrBack,
         {{QKeyCombination(Qt::Key_Escape), {}}},
         {QT_TRANSLATE_NOOP("LocatorKeys", "Escape"),
          QT_TRANSLATE_NOOP("LocatorKeys",
                            "cancel the drag under way; without one, back to the editor"),
          QT_TRANSLATE_NOOP("LocatorKeys", "Esc: cancel")}},
        {LocatorAction::Undo,
         {{Qt::ControlModifier | Qt::Key_Z, {}}},
         {QT_TRANSLATE_NOOP("LocatorKeys", "Ctrl+Z"), QT_TRANSLATE_NOOP("LocatorKeys", "undo"),
          QT_TRANSLATE_NOOP("LocatorKeys", "Ctrl+Z: undo")}},
        {LocatorAction::Redo,
         {{Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z, {}},
          {Qt::ControlModifier | Qt::Key_Y, {}}},
         {QT_TRANSLATE_NOOP("LocatorKeys", "Ctrl+Shift+Z, Ctrl+Y"),
          QT_TRANSLATE_NOOP("LocatorKeys", "redo"), nullptr}},
    };
    return keys;
}

const std::vector<LocatorHelpText> &LocatorMouseUses()
{
    static const std::vector<LocatorHelpText> uses{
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
         QT_TRANSLATE_NOOP("LocatorKeys", "Right click: editor")},
    };
    return uses;
}

std::optional<LocatorKeyMatch> FindLocatorKey(int key, Qt::KeyboardModifiers modifiers)
{
    const QKeyCombination pressed(
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier),
        Qt::Key(key));
    for (const LocatorKey &entry : LocatorKeys())
        for (const LocatorKeyStroke &stroke : entry.strokes)
            if (stroke.combination == pressed)
                return LocatorKeyMatch{entry.action, stroke.step};
    return std::nullopt;
}

namespace {

// The mouse's entries come first in the help, where a new user starts, and last in the hint
// line, which is about the keys.
std::vector<LocatorHelpText> HelpTexts(bool mouseFirst)
{
    std::vector<LocatorHelpText> texts;
    for (const LocatorKey &entry : LocatorKeys())
        texts.push_back(entry.help);
    const std::vector<LocatorHelpText> &mouse = LocatorMouseUses();
    texts.insert(mouseFirst ? texts.begin() : texts.end(), mouse.begin(), mouse.end());
    return texts;
}

} // namespace

QString LocatorKeyHintText()
{
    QStringList parts;
    for (const LocatorHelpText &text : HelpTexts(false))
        if (text.hint)
            parts << Translated(text.hint);
    return parts.join(QStringLiteral("   "));
}

QString LocatorKeysHelpText()
{
    QStringList lines;
    for (const LocatorHelpText &text : HelpTexts(true))
        lines << Translated("%1: %2").arg(Translated(text.name), Translated(text.description));
    return lines.join(QLatin1Char('\n'));
}

} // namespace menumaker::ui
