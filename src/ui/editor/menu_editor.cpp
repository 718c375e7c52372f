#include "ui/editor/menu_editor.h"

#include "formats/make_files.h"
#include "formats/settings_file.h"
#include "ui/editor/file_list.h"
#include "ui/editor/focus_mark_style.h"
#include "ui/editor/row_label.h"
#include "ui/locator/rectangle_locator.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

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
        return QObject::tr("caption");
    case RowField::Left:
        return QObject::tr("left");
    case RowField::Top:
        return QObject::tr("top");
    case RowField::Width:
        return QObject::tr("width");
    case RowField::Height:
        return QObject::tr("height");
    }
    return {};
}

} // namespace

MenuEditor::MenuEditor(QWidget *parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      directory_(QDir::currentPath())
{
    setWindowTitle(tr("Aircraft Selection Screen Menu Maker"));
    createControls();
    FocusMarkStyle::applyTo(*this);
    connectControls();
    setTabOrderByRows();
    registration_ = model_.addObserver([this](const ModelChange &change) { showChange(change); });
    model_.ResetEditor();
}

MenuEditor::~MenuEditor() = default;

RectangleLocator *MenuEditor::locator() const
{
    return locator_.get();
}

void MenuEditor::connectControls()
{
    for (int i = 0; i < kSideCount; ++i)
        connect(sideOptions_[i], &QRadioButton::clicked, this, [this, i] { selectSide(i); });
    for (int i = 0; i < static_cast<int>(patternOptions_.size()); ++i)
        connect(patternOptions_[i], &QRadioButton::clicked, this, [this, i] { choosePattern(i); });
    connect(pictureNameField_, &QLineEdit::textEdited, this,
            [this](const QString &text) { model_.setPictureName(text.toStdString()); });
    connect(fileList_, &FileList::fileChosen, this, &MenuEditor::chooseFile);

    for (int row = 0; row < EditorModel::kRowCount; ++row) {
        connect(rows_[row].label, &RowLabel::clicked, this, [this, row] { selectRow(row); });
        for (RowField field : kRowFields) {
            connect(rows_[row].fields[static_cast<int>(field)], &QLineEdit::textEdited, this,
                    [this, row, field](const QString &text) {
                        model_.setRowText(row, field, text.toStdString());
                    });
        }
    }

    connect(makeButton_, &QPushButton::clicked, this, &MenuEditor::makeMenuFile);
    connect(loadButton_, &QPushButton::clicked, this, &MenuEditor::loadSettings);
    connect(exitButton_, &QPushButton::clicked, this, &MenuEditor::exitProgram);
}

void MenuEditor::setTabOrderByRows()
{
    std::vector<QWidget *> chain(sideOptions_.begin(), sideOptions_.end());
    chain.push_back(pictureNameField_);
    chain.push_back(loadButton_);
    chain.insert(chain.end(), patternOptions_.begin(), patternOptions_.end());
    chain.push_back(fileList_);
    for (const RowControls &controls : rows_) {
        chain.push_back(controls.label);
        chain.insert(chain.end(), controls.fields.begin(), controls.fields.end());
    }
    chain.push_back(makeButton_);
    chain.push_back(exitButton_);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void MenuEditor::selectSide(int optionIndex)
{
    model_.SelectSide(static_cast<Side>(optionIndex));
}

void MenuEditor::choosePattern(int optionIndex)
{
    const QString caption = patternOptions_[optionIndex]->text();
    fileList_->setPattern(optionIndex == 3 ? QStringLiteral("*.*") : QStringLiteral("*") + caption);
}

void MenuEditor::chooseFile(const QString &fileName)
{
    // Arrowing through the list passes over files that are no pictures: the locator's file
    // name says why, and only an attempt to measure on one brings up a message.
    const ImageResult loaded = ensureLocator().showImageFile(QDir(directory_).filePath(fileName));
    chosenFileRefusal_ =
        loaded.ok() ? QString()
                    : tr("\"%1\" is not an image to measure on: %2").arg(fileName, loaded.reason());
    model_.setPictureChosen(loaded.ok());
}

void MenuEditor::selectRow(int row)
{
    model_.setCurrentRow(row);
    RectangleLocator &locator = ensureLocator();
    locator.showRowInTitle(row);
    if (!model_.pictureChosen()) {
        if (!chosenFileRefusal_.isEmpty())
            showError(chosenFileRefusal_);
        return;
    }
    locator.show();
    locator.raise();
    locator.activateWindow();
}

void MenuEditor::makeMenuFile()
{
    const std::filesystem::path directory = QDir(directory_).filesystemPath();
    const Status status = MakeMenuAndSettingsFiles(model_.table(), directory);
    if (!status.ok())
        showError(ToQString(status.message()));
}

void MenuEditor::loadSettings()
{
    Result<MenuTable> loaded = LoadSettings(model_.table(), QDir(directory_).filesystemPath());
    if (!loaded.ok()) {
        showError(ToQString(loaded.status().message()));
        return;
    }
    model_.setTable(std::move(loaded).value());
}

void MenuEditor::exitProgram()
{
    if (locator_)
        locator_->hide();
    hide();
    QCoreApplication::quit();
}

void MenuEditor::closeEvent(QCloseEvent *event)
{
    exitProgram();
    event->accept();
}

void MenuEditor::bringToFront()
{
    show();
    raise();
    activateWindow();
}

RectangleLocator &MenuEditor::ensureLocator()
{
    if (!locator_) {
        // A window of its own, not a child: the editor must be able to come above it.
        locator_ = std::make_unique<RectangleLocator>(model_, history_);
        locator_->setBringEditorToFront([this] { bringToFront(); });
    }
    return *locator_;
}

void MenuEditor::showError(const QString &message)
{
    // Window-modal and opened without a nested event loop: the handler runs to its end.
    auto *box =
        new QMessageBox(QMessageBox::Warning, windowTitle(), message, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void MenuEditor::showChange(const ModelChange &change)
{
    switch (change.kind) {
    case ModelChange::Kind::Everything:
        showEverything();
        break;
    case ModelChange::Kind::RowText:
        showRowText(change.row, change.field);
        break;
    case ModelChange::Kind::Measured:
        for (const int row : change.rows)
            for (const RowField field : kRowFields)
                showRowText(row, field);
        break;
    case ModelChange::Kind::PictureName:
        if (pictureNameField_->text() != ToQString(model_.pictureName()))
            pictureNameField_->setText(ToQString(model_.pictureName()));
        break;
    case ModelChange::Kind::CurrentRow:
        showCurrentRow();
        break;
    case ModelChange::Kind::PictureChosen:
        break;
    }
}

void MenuEditor::showEverything()
{
    const std::optional<Side> side = model_.side();
    // An exclusive group cannot show "none selected"; lift it while clearing.
    sideGroup_->setExclusive(false);
    for (int i = 0; i < kSideCount; ++i)
        sideOptions_[i]->setChecked(side && SideIndex(*side) == i);
    sideGroup_->setExclusive(true);
    makeButton_->setEnabled(side.has_value());
    loadButton_->setEnabled(side.has_value());

    if (pictureNameField_->text() != ToQString(model_.pictureName()))
        pictureNameField_->setText(ToQString(model_.pictureName()));

    for (int row = 0; row < EditorModel::kRowCount; ++row) {
        RowControls &controls = rows_[row];
        const MenuRow &values = model_.row(row);
        controls.label->setText(ToQString(values.label));
        const QString name = rowName(row);
        controls.label->setAccessibleName(name);
        for (RowField field : kRowFields) {
            QLineEdit *edit = controls.fields[static_cast<int>(field)];
            showRowText(row, field);
            edit->setVisible(values.active);
            edit->setAccessibleName(name + QLatin1Char(' ') + FieldWord(field));
        }
    }
    showCurrentRow();
}

void MenuEditor::showRowText(int row, RowField field)
{
    QLineEdit *edit = rows_[row].fields[static_cast<int>(field)];
    const QString text = ToQString(model_.rowText(row, field));
    // Only a real difference is written back, so that typing keeps its cursor.
    if (edit->text() != text)
        edit->setText(text);
}

void MenuEditor::showCurrentRow()
{
    const int current = model_.currentRow();
    planeRow_->setText(QString::number(current));
    for (int row = 0; row < EditorModel::kRowCount; ++row)
        rows_[row].label->setCurrent(row == current);
}

QString MenuEditor::rowName(int row) const
{
    const std::string &label = model_.row(row).label;
    return label.empty() ? tr("Row %1").arg(row + 1) : ToQString(label);
}

} // namespace menumaker::ui
