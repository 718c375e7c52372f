#include "model/editor_model.h"

#include "model/side_profile.h"

#include <algorithm>
#include <stdexcept>

namespace menumaker {

EditorModel::EditorModel()
{
    ResetEditor();
}

void EditorModel::ResetEditor()
{
    pictureChosen_ = false;
    side_.reset();
    for (MenuRow &row : rows_) {
        row.active = true;
        for (std::string &text : row.texts)
            text.clear();
        row.label.clear();
    }
    for (int i = 0; i < kSideCount; ++i)
        aircraftLists_[i] = DefaultAircraftList(static_cast<Side>(i));
    notify({ModelChange::Kind::Everything});
}

void EditorModel::SelectSide(Side side)
{
    pictureChosen_ = false;
    side_ = side;
    for (int i = 0; i < kMaxAircraftRows; ++i)
        rows_[i].active = true;

    const SideProfile &profile = ProfileOf(side);
    pictureName_ = profile.pictureName;
    menuFileName_ = profile.menuFileName;
    settingsFileName_ = profile.settingsFileName;
    otherSide1_ = profile.otherSide1;
    otherSide2_ = profile.otherSide2;

    const AircraftList &aircraft = aircraftLists_[SideIndex(side)];
    for (int i = 0; i < profile.aircraftRows; ++i) {
        rows_[i].label = aircraft.at(i);
        rows_[i].text(RowField::Caption) = aircraft.at(i);
    }
    for (int i = profile.aircraftRows; i < kMaxAircraftRows; ++i) {
        rows_[i].active = false;
        rows_[i].label.clear();
    }

    auto name = [this](int index, const std::string &text) {
        rows_[index].label = text;
        rows_[index].text(RowField::Caption) = text;
    };
    name(kFirstOtherSideRow, otherSide1_);
    name(kSecondOtherSideRow, otherSide2_);
    name(kExitRow, "EXIT");
    notify({ModelChange::Kind::Everything});
}

int EditorModel::EntryCount() const
{
    return side_ == Side::Axis ? 11 : 9;
}

void EditorModel::setPictureName(std::string name)
{
    if (name == pictureName_)
        return;
    pictureName_ = std::move(name);
    notify({ModelChange::Kind::PictureName});
}

void EditorModel::setPictureChosen(bool chosen)
{
    if (chosen == pictureChosen_)
        return;
    pictureChosen_ = chosen;
    notify({ModelChange::Kind::PictureChosen});
}

void EditorModel::setCurrentRow(int row)
{
    if (row < 0 || row >= kRowCount)
        throw std::out_of_range("row index out of range");
    if (row == currentRow_)
        return;
    currentRow_ = row;
    notify({ModelChange::Kind::CurrentRow, row});
}

void EditorModel::setRowText(int index, RowField field, std::string text)
{
    std::string &current = rows_.at(index).text(field);
    if (current == text)
        return;
    current = std::move(text);
    notify({ModelChange::Kind::RowText, index, field});
}

void EditorModel::setRowLabel(int index, std::string label)
{
    rows_.at(index).label = std::move(label);
    notify({ModelChange::Kind::Everything});
}

void EditorModel::setRowActive(int index, bool active)
{
    rows_.at(index).active = active;
    notify({ModelChange::Kind::Everything});
}

EditorModel::ObserverId EditorModel::addObserver(Observer observer)
{
    const ObserverId id = nextObserverId_++;
    observers_.emplace_back(id, std::move(observer));
    return id;
}

void EditorModel::removeObserver(ObserverId id)
{
    std::erase_if(observers_, [id](const auto &entry) { return entry.first == id; });
}

void EditorModel::notify(const ModelChange &change)
{
    // An observer may add or remove observers while it is told; work on a copy.
    const auto observers = observers_;
    for (const auto &[id, observer] : observers)
        observer(change);
}

} // namespace menumaker
