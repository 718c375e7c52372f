#pragma once

#include <QKeyCombination>
#include <QList>
#include <QPoint>
#include <QString>
#include <optional>
#include <vector>

namespace menumaker::ui {

// What a key, or a use of the mouse, does in the locator.
enum class LocatorAction
{
    Measure,        // drag over the picture
    MeasureCaption, // click on a caption
    FindAll,        // every active row's caption found on the picture at once
    HideMarker,     // click on a marker
    Move,           // the current row's rectangle by `step`
    Resize,         // the current row's rectangle by `step`
    NextRow,
    PreviousRow,
    CancelOrBack, // cancels the drag under way; without one, back to the editor
    Undo,
    Redo,
    BackToEditor // right click
};

struct LocatorKeyStroke
{
    QKeyCombination combination;
    QPoint step; // Move and Resize only
};

// One entry of the locator's keys: the key handling, the hint under the picture and the help
// are all made from the table of them. Mouse uses have no strokes; they are there for the help.
struct LocatorKey
{
    LocatorAction action;
    QList<LocatorKeyStroke> strokes;
    const char *keysText;    // the keys as the help names them
    const char *description; // what they do, for the help
    const char *hint;        // the few words of the hint line; null when not in it
};

const std::vector<LocatorKey> &LocatorKeys();

struct LocatorKeyMatch
{
    LocatorAction action;
    QPoint step;
};

// The entry for a key pressed with `modifiers`; keypad and other modifiers count as none.
std::optional<LocatorKeyMatch> FindLocatorKey(int key, Qt::KeyboardModifiers modifiers);

// The short line of the most used keys that stands beside the file name.
QString LocatorKeyHintText();
// Every key and mouse use of the locator, one a line, for the editor's help.
QString LocatorKeysHelpText();

} // namespace menumaker::ui
