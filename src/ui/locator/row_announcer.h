#pragma once

#include "model/editor_model.h"

#include <QString>

class QWidget;

namespace menumaker::ui {

// The current row's caption and rectangle as a sentence: "Bf 109K: left 100, top 50, width
// 160, height 30", or "Bf 109K: not measured" while its four texts are empty.
QString RowStatusText(const EditorModel &model, int row);

// Keeps the accessible name of the picture on the current row's status, so a screen reader
// follows the measuring: every drag, nudge, row step or undo changes the name, and the change
// is announced.
class RowAnnouncer
{
public:
    RowAnnouncer(EditorModel &model, QWidget *picture);
    RowAnnouncer(const RowAnnouncer &) = delete;
    RowAnnouncer &operator=(const RowAnnouncer &) = delete;

private:
    void announce();

    EditorModel &model_;
    QWidget *picture_;
    EditorModel::Registration registration_;
};

} // namespace menumaker::ui
