#pragma once

#include "model/editor_model.h"

#include <QStringList>
#include <array>

namespace menumaker::ui {

// The texts a side puts into the table, for every side: what the controls must have room for.
struct SideTexts
{
    std::array<QStringList, EditorModel::kRowCount> labels;
    std::array<QStringList, EditorModel::kRowCount> captions;
    QStringList pictureNames;
};

SideTexts AllSideTexts();

} // namespace menumaker::ui
