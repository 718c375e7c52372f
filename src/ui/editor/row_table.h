#pragma once

#include "model/edit_history.h"
#include "model/editor_model.h"

#include <QWidget>
#include <array>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace menumaker::ui {

class RowLabel;
class TwipLayout;
struct SideTexts;

// The editor's eleven rows: each row's label, its caption and its L, T, W and H. The fields
// show the model's rows and write every edit into it, a run of typing in one field being one
// step of the history; a click on a row's label asks for that row to be measured.
class RowTable : public QWidget
{
    Q_OBJECT

public:
    // Places itself at `twips` in its parent, and its controls inside, with `layout`.
    RowTable(EditorModel &model, EditHistory &history, TwipLayout &layout, const QRect &twips,
             const SideTexts &sideTexts, QWidget *parent);

    // Frame2, the group of the row labels and captions; the window's commands sit in it too.
    QGroupBox *captionGroup() const { return captionGroup_; }
    // The row labels and fields in Tab order, row by row.
    std::vector<QWidget *> tabChain() const;

    // Brings the controls up to date with what changed in the model.
    void showChange(const ModelChange &change);

signals:
    void rowClicked(int row);

private:
    struct RowControls
    {
        RowLabel *label = nullptr;
        std::array<QLineEdit *, kRowFields.size()> fields{};
    };

    void createControls(TwipLayout &layout, const QRect &twips, const SideTexts &sideTexts);
    void connectControls();
    void showEverything();
    void showRowText(int row, RowField field);
    void showCurrentRow();
    QString rowName(int row) const;

    EditorModel &model_;
    EditHistory &history_;
    QGroupBox *captionGroup_ = nullptr;
    std::array<RowControls, EditorModel::kRowCount> rows_{};
    QLabel *planeRow_ = nullptr;
};

} // namespace menumaker::ui
