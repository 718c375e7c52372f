/*
 * Keeps the row controls and the model in step, in both directions. Typing goes from a field
 * through the history's run key into the model; model changes come back through showChange(),
 * which refreshes just the controls concerned. The table holds no row values of its own beyond
 * what the widgets display. A label click is only passed on as rowClicked(), and the current row
 * is highlighted when the model reports it.
 */
#include "ui/editor/row_table.h"

#include "ui/editor/row_label.h"
#include "ui/locator/accessibility.h"
#include "ui/locator/history_keys.h"

#include <QLabel>
#include <QLineEdit>
#include <string>

namespace menumaker::ui {

namespace {

QString ToQString(const std::string &text)
{
    return QString::fromStdString(text);
}

// How a field's accessible name ends: "Bf 109K left", "Row 7 caption".
QString FieldWord(RowField field)
{
    switch (field) {
    case RowField::Caption:
        return RowTable::tr("caption");
    case RowField::Left:
        return RowTable::tr("left");
    case RowField::Top:
        return RowTable::tr("top");
    case RowField::Width:
        return RowTable::tr("width");
    case RowField::Height:
        return RowTable::tr("height");
    }
    return {};
}

// Row and field together name a run, for instance "field 6 0" for the caption of row index 6, so
// moving to another field begins a new undo step.
std::string FieldRunKey(int row, RowField field)
{
    return "field " + std::to_string(row) + ' ' + std::to_string(static_cast<int>(field));
}

} // namespace

RowTable::RowTable(EditorModel &model, EditHistory &history, TwipLayout &layout, const QRect &twips,
                   const SideTexts &sideTexts, QWidget *parent)
    : QWidget(parent), model_(model), history_(history)
{
    setObjectName(QStringLiteral("RowTable"));
    // The controls must exist before they are connected; until then the pointers in rows_ are
    // null.
    createControls(layout, twips, sideTexts);
    connectControls();
}

void RowTable::connectControls()
{
    for (int row = 0; row < EditorModel::kRowCount; ++row) {
        connect(rows_[row].label, &RowLabel::clicked, this, [this, row] { emit rowClicked(row); });
        for (RowField field : kRowFields) {
            QLineEdit *edit = rows_[row].fields[static_cast<int>(field)];
            // textEdited fires for the user's typing but not for setText(), so refreshing a field
            // from the model does not write back into it or add to the history.
            connect(edit, &QLineEdit::textEdited, this, [this, row, field](const QString &text) {
                // The run is named before the model changes, so that the change is recorded under
                // this field's key.
                history_.continueRun(FieldRunKey(row, field));
                model_.setRowText(row, field, text.toStdString());
            });
            LeaveHistoryKeysToWindow(*edit);
        }
    }
}

// Each row contributes its label, then its fields in array order, starting with the caption.
std::vector<QWidget *> RowTable::tabChain() const
{
    std::vector<QWidget *> chain;
    for (const RowControls &controls : rows_) {
        chain.push_back(controls.label);
        chain.insert(chain.end(), controls.fields.begin(), controls.fields.end());
    }
    return chain;
}

void RowTable::showChange(const ModelChange &change)
{
    switch (change.kind) {
    case ModelChange::Kind::Everything:
        showEverything();
        break;
    case ModelChange::Kind::RowText:
        showRowText(change.row, change.field);
        break;
    case ModelChange::Kind::Measured:
        // Refreshes all fields of the measured rows; those whose text is unchanged are left alone
        // by showRowText().
        for (const int row : change.rows)
            for (const RowField field : kRowFields)
                showRowText(row, field);
        break;
    case ModelChange::Kind::CurrentRow:
        showCurrentRow();
        break;
    // Nothing in the table depends on the picture.
    case ModelChange::Kind::PictureName:
    case ModelChange::Kind::PictureChosen:
        break;
    }
}

void RowTable::showEverything()
{
    for (int row = 0; row < EditorModel::kRowCount; ++row) {
        RowControls &controls = rows_[row];
        const MenuRow &values = model_.row(row);
        controls.label->setText(ToQString(values.label));
        const QString name = rowName(row);
        SetAccessibleName(*controls.label, name);
        for (RowField field : kRowFields) {
            QLineEdit *edit = controls.fields[static_cast<int>(field)];
            showRowText(row, field);
            // An inactive row hides its fields, while its label stays and is still updated.
            edit->setVisible(values.active);
            SetAccessibleName(*edit, name + QLatin1Char(' ') + FieldWord(field));
        }
    }
    // A full change may have moved the current row as well, so the highlight is renewed too.
    showCurrentRow();
}

void RowTable::showRowText(int row, RowField field)
{
    QLineEdit *edit = rows_[row].fields[static_cast<int>(field)];
    const QString text = ToQString(model_.rowText(row, field));
    // Only a real difference is written back, so that typing keeps its cursor.
    if (edit->text() != text)
        edit->setText(text);
}

void RowTable::showCurrentRow()
{
    // The number shown is the zero-based index, unlike the names from rowName(). Every label is
    // told its state, but setCurrent() ignores those that did not change.
    const int current = model_.currentRow();
    planeRow_->setText(QString::number(current));
    for (int row = 0; row < EditorModel::kRowCount; ++row)
        rows_[row].label->setCurrent(row == current);
}

QString RowTable::rowName(int row) const
{
    const std::string &label = model_.row(row).label;
    // A row without a label still gets a spoken name, counted from one: index 6 becomes "Row 7".
    return label.empty() ? tr("Row %1").arg(row + 1) : ToQString(label);
}

} // namespace menumaker::ui
