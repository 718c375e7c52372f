#include "model/edit_history.h"

namespace menumaker {

EditHistory::EditHistory(EditorModel &model)
    : model_(model), before_(model.table()), saved_(model.table())
{
    registration_ = model_.addObserver([this](const ModelChange &change) { record(change); });
}

void EditHistory::continueRun(std::string key)
{
    pendingKey_ = std::move(key);
}

void EditHistory::endRun()
{
    pendingKey_.clear();
    if (!undo_.empty())
        undo_.back().key.clear();
}

void EditHistory::record(const ModelChange &change)
{
    if (restoring_ || model_.table() == before_)
        return;
    std::string key = std::exchange(pendingKey_, {});
    const bool joins = !key.empty() && !undo_.empty() && undo_.back().key == key;
    if (!joins)
        undo_.push_back({before_, change.row, std::move(key)});
    redo_.clear();
    before_ = model_.table();
}

bool EditHistory::undo()
{
    return travel(undo_, redo_);
}

bool EditHistory::redo()
{
    return travel(redo_, undo_);
}

bool EditHistory::travel(std::vector<Step> &from, std::vector<Step> &to)
{
    if (from.empty())
        return false;
    Step step = std::move(from.back());
    from.pop_back();
    to.push_back({model_.table(), step.row, {}});
    pendingKey_.clear();
    restoring_ = true;
    model_.setTable(std::move(step.table));
    if (step.row >= 0)
        model_.setCurrentRow(step.row);
    restoring_ = false;
    before_ = model_.table();
    return true;
}

void EditHistory::markSaved()
{
    saved_ = model_.table();
}

} // namespace menumaker
