#pragma once

#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <QPoint>
#include <QString>
#include <optional>
#include <vector>

namespace menumaker::ui {

// What a key does in the locator.
enum class LocatorAction
{
    FindAll, // every active row's caption found on the picture at once
    Move,    // the current row's rectangle by `step`
    Resize,  // the current row's rectangle by `step`
    NextRow,
    PreviousRow,
    CancelOrBack, // cancels the drag under way; without one, back to the editor
    Undo,
    Redo
};

struct LocatorKeyStroke
{
    QKeyCombination combination;
    QPoint step = {}; // Move and Resize only
    // Whether the help names it; not the other ways a keyboard sends the same key.
    bool named = true;
};

// One entry of the locator's keys: the key handling, the hint under the picture and the help
// are all made from the table of them.
struct LocatorKey
{
    LocatorAction action;
    QList<LocatorKeyStroke> strokes;
    const char *description; // what they do, for the help
    const char *hint;        // the few words of the hint line after the key; null when not in it
    // How the hint line names the keys when they are more than its first one ("Arrows").
    const char *hintKeys = nullptr;
};

const std::vector<LocatorKey> &LocatorKeys();

// A use of the mouse on the picture, for the help and the hint line.
struct LocatorMouseUse
{
    const char *name;
    const char *description;
    const char *hint; // null when not in the hint line
};

const std::vector<LocatorMouseUse> &LocatorMouseUses();

struct LocatorKeyMatch
{
    LocatorAction action;
    QPoint step;
};

// The entry for a key pressed with `modifiers`; keypad and other modifiers count as none.
std::optional<LocatorKeyMatch> FindLocatorKey(int key, Qt::KeyboardModifiers modifiers);

// The short line of the most used keys, and of the mouse, that stands beside the file name.
QString LocatorKeyHintText();
// The keys as the help names them: "Ctrl+Shift+Z, Ctrl+Y", in the desktop's own words.
QString KeyNames(const QList<QKeySequence> &keys);
// Every use of the mouse and every key of the locator, one a line, for the editor's help.
QString LocatorKeysHelpText();

} // namespace menumaker::ui
