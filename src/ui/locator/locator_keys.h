#pragma once

#include <QKeyCombination>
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
    QPoint step; // Move and Resize only
};

// How the help and the hint line speak of a key or a use of the mouse.
struct LocatorHelpText
{
    const char *name;        // the keys or the use of the mouse, as the help names them
    const char *description; // what they do, for the help
    const char *hint;        // the few words of the hint line; null when not in it
};

// One entry of the locator's keys: the key handling, the hint under the picture and the help
// are all made from the table of them.
struct LocatorKey
{
    LocatorAction action;
    QList<LocatorKeyStroke> strokes;
    LocatorHelpText help;
};

const std::vector<LocatorKey> &LocatorKeys();
// What the mouse does on the picture, for the help and the hint line.
const std::vector<LocatorHelpText> &LocatorMouseUses();

struct LocatorKeyMatch
{
    LocatorAction action;
    QPoint step;
};

// The entry for a key pressed with `modifiers`; keypad and other modifiers count as none.
std::optional<LocatorKeyMatch> FindLocatorKey(int key, Qt::KeyboardModifiers modifiers);

// The short line of the most used keys, and of the mouse, that stands beside the file name.
QString LocatorKeyHintText();
// Every use of the mouse and every key of the locator, one a line, for the editor's help.
QString LocatorKeysHelpText();

} // namespace menumaker::ui
