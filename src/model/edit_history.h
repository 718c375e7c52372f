#pragma once

#include "model/editor_model.h"
#include "model/menu_row.h"
#include "model/menu_table.h"
#include "model/side.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace menumaker {

// Undo and redo of every change to the table, whichever window made it. Each change the
// model reports is one step, unless the caller announced with continueRun() that it goes on
// the run of changes before it (typing in one field, nudges of one row). A step keeps only
// what it changed; the oldest steps are dropped once the history holds more steps or bytes
// than its Params allow. The history also knows whether the table differs from the one last
// written or read.
class EditHistory
{
public:
    struct Params
    {
        std::size_t maxSteps = 1000;
        // What the steps' texts take, undo and redo together, roughly.
        std::size_t maxBytes = 4 * 1024 * 1024;
    };

    explicit EditHistory(EditorModel &model) : EditHistory(model, Params{}) {}
    EditHistory(EditorModel &model, Params params);
    EditHistory(const EditHistory &) = delete;
    EditHistory &operator=(const EditHistory &) = delete;

    // The next change joins the previous step when that step was made under the same key;
    // any change under another key, or none, starts a new step.
    void continueRun(std::string key);
    // Ends the current run: the next change is a step of its own whatever its key.
    void endRun();

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // Each puts the table back as it was before (after) the step; a step that changed one row
    // makes that row the current one, any other leaves the current row alone. False when
    // there is nothing to undo (redo).
    bool undo();
    bool redo();

    // What the steps kept take, as counted against Params::maxBytes.
    std::size_t bytes() const { return bytes_; }

    // The table as it stands is the one the files hold now.
    void markSaved();
    bool hasUnsavedChanges() const { return model_.table() != saved_; }

private:
    // The parts of a table that a step puts back.
    struct TableParts
    {
        std::optional<std::optional<Side>> side;
        std::optional<std::string> pictureName;
        std::vector<std::pair<int, MenuRow>> rows;
    };
    struct Step
    {
        TableParts parts; // as they are on the other side of the step
        int row = -1;     // the row the step changed, when it was one row
        std::string key;
        std::size_t bytes = 0;
    };

    void record(const ModelChange &change);
    bool travel(std::deque<Step> &from, std::deque<Step> &to);
    void push(std::deque<Step> &steps, Step step);
    Step pop(std::deque<Step> &steps);
    void dropOldest();

    EditorModel &model_;
    Params params_;
    EditorModel::Registration registration_;
    MenuTable before_;
    MenuTable saved_;
    std::deque<Step> undo_;
    std::deque<Step> redo_;
    std::size_t bytes_ = 0;
    std::string pendingKey_;
    bool restoring_ = false;
};

} // namespace menumaker
