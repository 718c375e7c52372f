#include "ui/editor/menu_editor.h"

#include "formats/make_files.h"
#include "formats/settings_file.h"
#include "ui/editor/file_list.h"
#include "ui/editor/focus_mark_style.h"
#include "ui/editor/folder_label.h"
#include "ui/editor/help_texts.h"
#include "ui/editor/history_keys.h"
#include "ui/editor/message_box.h"
#include "ui/editor/row_label.h"
#include "ui/locator/rectangle_locator.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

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

// The one local file or folder a drag carries; empty for anything else.
QString DraggedPath(const QMimeData *mimeData)
{
    if (!mimeData || !mimeData->hasUrls() || mimeData->urls().size() != 1)
        return {};
    const QUrl url = mimeData->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

std::string FieldRunKey(int row, RowField field)
{
    return "field " + std::to_string(row) + ' ' + std::to_string(static_cast<int>(field));
}

} // namespace

MenuEditor::MenuEditor(QWidget *parent, std::shared_ptr<const CaptionFinding> finding)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      finding_(std::move(finding))
{
    setWindowTitle(tr("Aircraft Selection Screen Menu Maker"));
    setAcceptDrops(true);
    createControls();
    createMenus();
    folderLabel_ = new FolderLabel(this);
    folderLabel_->setObjectName("WorkingFolder");
    showWorkingFolder();
    // The menu bar above the client area and the working folder below it; the window keeps
    // the size they make together.
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    frame->setSizeConstraint(QLayout::SetFixedSize);
    frame->setMenuBar(menuBar_);
    frame->addWidget(clientArea_);
    frame->addWidget(folderLabel_);
    FocusMarkStyle::applyTo(*this);
    connectControls();
    setTabOrderByRows();
    registration_ = model_.addObserver([this](const ModelChange &change) { showChange(change); });
    model_.ResetEditor();
    updateActions();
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
    connect(pictureNameField_, &QLineEdit::textEdited, this, [this](const QString &text) {
        history_.continueRun("picture name");
        model_.setPictureName(text.toStdString());
    });
    pictureNameField_->installEventFilter(this);
    connect(fileList_, &FileList::fileChosen, this, &MenuEditor::chooseFile);

    for (int row = 0; row < EditorModel::kRowCount; ++row) {
        connect(rows_[row].label, &RowLabel::clicked, this, [this, row] { selectRow(row); });
        for (RowField field : kRowFields) {
            QLineEdit *edit = rows_[row].fields[static_cast<int>(field)];
            // A run of typing in one field is one step of the history.
            connect(edit, &QLineEdit::textEdited, this, [this, row, field](const QString &text) {
                history_.continueRun(FieldRunKey(row, field));
                model_.setRowText(row, field, text.toStdString());
            });
            edit->installEventFilter(this);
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
    showWorkingFolder();
}

void MenuEditor::chooseFile(const QString &fileName)
{
    chooseImage(fileName);
}

bool MenuEditor::chooseImage(const QString &path)
{
    // Arrowing through the list passes over files that are no pictures: the locator's file
    // name says why, and only an attempt to measure on one brings up a message.
    const QString fileName = QFileInfo(path).fileName();
    const ImageResult loaded = ensureLocator().showImageFile(path);
    chosenFileRefusal_ =
        loaded.ok() ? QString()
                    : tr("\"%1\" is not an image to measure on: %2").arg(fileName, loaded.reason());
    model_.setPictureChosen(loaded.ok());
    return loaded.ok();
}

// Called by each command that uses the folder: it may have been renamed meanwhile.
void MenuEditor::showWorkingFolder()
{
    folderLabel_->setPath(QDir::currentPath());
}

void MenuEditor::chooseFolder()
{
    const QString path =
        QFileDialog::getExistingDirectory(this, tr("Open Folder"), QDir::currentPath());
    if (!path.isEmpty())
        openFolder(path);
}

bool MenuEditor::openFolder(const QString &path)
{
    const QFileInfo folder(path);
    if (!folder.isDir() || !folder.isReadable() || !folder.isExecutable() ||
        !QDir::setCurrent(path)) {
        showError(tr("The folder \"%1\" cannot be opened: it cannot be read.")
                      .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    showWorkingFolder();
    fileList_->setPattern(fileList_->pattern());
    return true;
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

// The files go to the working directory as it is now, even when it was renamed meanwhile.
bool MenuEditor::makeMenuFile()
{
    showWorkingFolder();
    const Status status =
        MakeMenuAndSettingsFiles(model_.table(), QDir::current().filesystemPath());
    if (!status.ok()) {
        showError(ToQString(status.message()));
        return false;
    }
    history_.markSaved();
    return true;
}

void MenuEditor::loadSettings()
{
    showWorkingFolder();
    Result<MenuTable> loaded = LoadSettings(model_.table(), QDir::current().filesystemPath());
    if (!loaded.ok() && offerMenuFileInstead())
        return;
    if (!loaded.ok()) {
        showError(ToQString(loaded.status().message()));
        return;
    }
    model_.setTable(std::move(loaded).value());
    history_.markSaved();
}

void MenuEditor::exitProgram()
{
    if (history_.hasUnsavedChanges())
        askBeforeExit();
    else
        endProgram();
}

void MenuEditor::askBeforeExit()
{
    if (exitQuestion_) {
        exitQuestion_->raise();
        exitQuestion_->activateWindow();
        return;
    }
    exitQuestion_ = NewMessageBox(
        this, QMessageBox::Question, windowTitle(),
        tr("The table has changes that are in no file yet. Make the files before leaving?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    exitQuestion_->button(QMessageBox::Save)->setText(tr("Make the files"));
    exitQuestion_->button(QMessageBox::Discard)->setText(tr("Discard"));
    exitQuestion_->button(QMessageBox::Cancel)->setText(tr("Cancel"));
    exitQuestion_->setDefaultButton(QMessageBox::Save);
    exitQuestion_->setEscapeButton(QMessageBox::Cancel);
    connect(exitQuestion_, &QMessageBox::finished, this, [this](int answer) {
        if (answer == QMessageBox::Discard || (answer == QMessageBox::Save && makeMenuFile()))
            endProgram();
    });
    exitQuestion_->open();
}

void MenuEditor::endProgram()
{
    if (locator_)
        locator_->hide();
    hide();
    QCoreApplication::quit();
}

void MenuEditor::closeEvent(QCloseEvent *event)
{
    if (history_.hasUnsavedChanges()) {
        event->ignore();
        askBeforeExit();
        return;
    }
    endProgram();
    event->accept();
}

void MenuEditor::dragEnterEvent(QDragEnterEvent *event)
{
    takeDrag(event);
}

void MenuEditor::dragMoveEvent(QDragMoveEvent *event)
{
    takeDrag(event);
}

void MenuEditor::dropEvent(QDropEvent *event)
{
    takeDrag(event);
}

// A drag entering or moving over either window is taken when it carries one local file or
// folder. Dropped, a folder becomes the working folder, and a file is shown in the locator as
// an image chosen in the file list would be, wherever it lies.
void MenuEditor::takeDrag(QDropEvent *event)
{
    const QString path = DraggedPath(event->mimeData());
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (event->type() != QEvent::Drop)
        return;
    // Unlike a step through the file list, a drop is meant: a file that is no picture is said
    // so at once.
    if (QFileInfo(path).isDir())
        openFolder(path);
    else if (!chooseImage(path))
        showError(chosenFileRefusal_);
}

bool MenuEditor::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        // The fields' own undo would compete with the history: their undo keys reach the
        // Edit menu's actions instead, and do nothing while those are disabled.
        if (qobject_cast<QLineEdit *>(watched) && IsHistoryKey(*static_cast<QKeyEvent *>(event))) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (watched == locator_.get()) {
            takeDrag(static_cast<QDropEvent *>(event));
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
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
        locator_ = std::make_unique<RectangleLocator>(model_, history_, nullptr, finding_);
        locator_->setBringEditorToFront([this] { bringToFront(); });
        locator_->setAcceptDrops(true);
        locator_->installEventFilter(this);
        connect(locator_.get(), &RectangleLocator::findingCaptionsChanged, this,
                &MenuEditor::showFindingCaptions);
    }
    return *locator_;
}

void MenuEditor::showError(const QString &message)
{
    // Window-modal and opened without a nested event loop: the handler runs to its end.
    NewMessageBox(this, QMessageBox::Warning, windowTitle(), message)->open();
}

void MenuEditor::showInformation(const QString &title, const QString &message)
{
    NewMessageBox(this, QMessageBox::Information, title, message)->open();
}

void MenuEditor::showKeys()
{
    showInformation(tr("Keys"), LocatorKeysText());
}

void MenuEditor::showAbout()
{
    showInformation(tr("About Menu Maker"), AboutText());
}

void MenuEditor::showChange(const ModelChange &change)
{
    updateActions();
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
