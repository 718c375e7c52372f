#pragma once

#include "model/editor_model.h"

#include <QString>

namespace menumaker::ui {

// A row's caption and rectangle as a sentence for a screen reader: "Bf 109K: left 100, top
// 50, width 160, height 30", or "Bf 109K: not measured" while its four texts are empty. A row
// without a caption is named by its number from 1.
QString RowStatusText(const EditorModel &model, int row);

} // namespace menumaker::ui
