/*
 * Steps one default EditorModel through the sides and gathers the texts it shows for each, so that
 * entry i of each list belongs to side i.
 */
#include "ui/editor/side_texts.h"

#include <QString>
#include <string_view>

namespace menumaker::ui {

namespace {

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

SideTexts AllSideTexts()
{
    SideTexts texts;
    EditorModel model;
    for (int i = 0; i < kSideCount; ++i) {
        // The cast relies on the sides being numbered from 0 without gaps.
        model.SelectSide(static_cast<Side>(i));
        texts.pictureNames << ToQString(model.pictureName());
        for (int row = 0; row < EditorModel::kRowCount; ++row) {
            texts.labels[row] << ToQString(model.row(row).label);
            texts.captions[row] << ToQString(model.row(row).caption());
        }
    }
    return texts;
}

} // namespace menumaker::ui
