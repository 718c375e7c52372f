#pragma once

#include "model/editor_model.h"
#include "model/menu_table.h"

#include <string>
#include <vector>

namespace menumaker {

// Undo and redo of every change to the table, whichever window made it. Each change the
// model reports is one step, unless the caller announced with continueRun() that it goes on
// the run of changes before it (typing in one field, nudges of one row). The history also
// knows whether the table differs from the one last written or read.
class EditHistory
{
public:
    explicit EditHistory(EditorModel &model);
    EditHistory(const EditHistory &) = delete;
    EditHistory &operator=(const EditHistory &) = delete;

    // The next change joins the previous step when that step was made under the same key;
    // any change under another key, or none, starts a new step.
    void continueRun(std::string key);
    // Ends the current run: the next change is a step of its own whatever its key.
    void endRun();

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // Each puts the table back as it was before (after) the step and makes the step's row
    // the current one; false when there is nothing to undo (redo).
    bool undo();
    bool redo();

    // The table as it stands is the one the files hold now.
    void markSaved();
    bool hasUnsavedChanges() const { return model_.table() != saved_; }

private:
    struct Step
    {
        MenuTable table; // the table on the other side of the step
        int row = -1;    // the row the step changed, when it was one row
        std::string key;
    };

    void record(const ModelChange &change);
    bool travel(std::vector<Step> &from, std::vector<Step> &to);

    EditorModel &model_;
    EditorModel::Registration registration_;
    MenuTable before_;
    MenuTable saved_;
    std::vector<Step> undo_;
    std::vector<Step> redo_;
    std::string pendingKey_;
    bool restoring_ = false;
};

} // namespace menumaker
