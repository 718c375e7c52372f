/*
 * Keeps undo and redo as the parts of the table that a change replaced, not as whole tables. An
 * observer compares the model's table with before_, the last state known, and stores the old
 * parts. Undo and redo share one routine that swaps stored parts with current ones and pushes the
 * reverse step onto the other stack. bytes_ totals both stacks, so steps must enter and leave
 * through the helpers that keep it.
 */
#include "model/edit_history.h"

#include <algorithm>

namespace menumaker {

namespace {

std::size_t TextBytes(const MenuRow &row)
{
    std::size_t bytes = row.label.size();
    for (const std::string &text : row.texts)
        bytes += text.size();
    return bytes;
}

// The row a change was made to, when it was made to one row only.
int ChangedRow(const ModelChange &change)
{
    switch (change.kind) {
    case ModelChange::Kind::RowText:
        return change.row;
    case ModelChange::Kind::Measured:
        return change.rows.size() == 1 ? change.rows.front() : -1;
    default:
        return -1;
    }
}

} // namespace

EditHistory::EditHistory(EditorModel &model, Params params)
    : model_(model), params_(params), before_(model.table()), saved_(model.table())
{
    // The callback captures this object's address, so the object must not move while registered.
    registration_ = model_.addObserver([this](const ModelChange &change) { record(change); });
}

// The key applies to the next change recorded; it joins the newest undo step if that one carries
// the same key.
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
    const MenuTable &table = model_.table();
    // Ignores the notifications that travel itself causes and those that leave the table equal.
    if (restoring_ || table == before_)
        return;
    std::string key = std::exchange(pendingKey_, {});
    const bool joins = !key.empty() && !undo_.empty() && undo_.back().key == key;
    Step step = joins ? pop(undo_) : Step{{}, ChangedRow(change), std::move(key)};
    // A run keeps each part as it was before the run's first change of it.
    TableParts &parts = step.parts;
    if (!parts.side && before_.side != table.side)
        parts.side = before_.side;
    if (!parts.pictureName && before_.pictureName != table.pictureName)
        parts.pictureName = before_.pictureName;
    for (int row = 0; row < MenuTable::kRowCount; ++row) {
        // Typing "A", "AB", "ABC" under one key keeps "A", so a single undo returns to it.
        const bool kept = std::any_of(parts.rows.begin(), parts.rows.end(),
                                      [row](const auto &part) { return part.first == row; });
        if (!kept && before_.rows[row] != table.rows[row])
            parts.rows.emplace_back(row, before_.rows[row]);
    }
    // A new change makes the undone steps inapplicable; popping them one by one keeps bytes_
    // right.
    while (!redo_.empty())
        pop(redo_);
    push(undo_, std::move(step));
    before_ = table;
    // The newest step stays even if it alone exceeds maxBytes.
    while (undo_.size() > 1 && (undo_.size() > params_.maxSteps || bytes_ > params_.maxBytes))
        dropOldest();
}

bool EditHistory::undo()
{
    return travel(undo_, redo_);
}

bool EditHistory::redo()
{
    return travel(redo_, undo_);
}

bool EditHistory::travel(std::deque<Step> &from, std::deque<Step> &to)
{
    if (from.empty())
        return false;
    Step step = pop(from);
    MenuTable table = model_.table();
    // The reverse step has no key, so later edits cannot join it.
    Step back{{}, step.row, {}};
    if (step.parts.side) {
        back.parts.side = table.side;
        table.side = *step.parts.side;
    }
    if (step.parts.pictureName) {
        back.parts.pictureName = std::move(table.pictureName);
        table.pictureName = std::move(*step.parts.pictureName);
    }
    for (auto &[row, content] : step.parts.rows) {
        back.parts.rows.emplace_back(row, std::move(table.rows[row]));
        table.rows[row] = std::move(content);
    }
    push(to, std::move(back));
    pendingKey_.clear();
    // Covers both model calls, so record does not take the restoration for a new edit.
    restoring_ = true;
    model_.setTable(std::move(table));
    if (step.row >= 0)
        model_.setCurrentRow(step.row);
    restoring_ = false;
    before_ = model_.table();
    return true;
}

void EditHistory::push(std::deque<Step> &steps, Step step)
{
    step.bytes = sizeof(Step) + step.key.size() +
                 (step.parts.pictureName ? step.parts.pictureName->size() : 0);
    for (const auto &[row, content] : step.parts.rows)
        step.bytes += sizeof(std::pair<int, MenuRow>) + TextBytes(content);
    bytes_ += step.bytes;
    steps.push_back(std::move(step));
}

EditHistory::Step EditHistory::pop(std::deque<Step> &steps)
{
    Step step = std::move(steps.back());
    steps.pop_back();
    // Subtracts the size stored by push, not a fresh count, because endRun may have cleared the
    // key since.
    bytes_ -= step.bytes;
    return step;
}

void EditHistory::dropOldest()
{
    bytes_ -= undo_.front().bytes;
    undo_.pop_front();
}

void EditHistory::markSaved()
{
    saved_ = model_.table();
}

} // namespace menumaker
