/*
 * Joins the editor's controls, the edited model, the file commands and the locator window. User
 * actions go through signal handlers into the model or the commands, and the model's change
 * reports come back through one observer that refreshes the controls. The locator is created on
 * first need and placed on its first showing. Leaving the program goes through one path that asks
 * about unsaved changes, stores the window places and quits.
 */
#include "ui/editor/menu_editor.h"

#include "model/screen.h"
#include "ui/editor/file_commands.h"
#include "ui/editor/file_kinds.h"
#include "ui/editor/file_list.h"
#include "ui/editor/focus_mark_style.h"
#include "ui/editor/folder_label.h"
#include "ui/editor/help_texts.h"
#include "ui/editor/message_box.h"
#include "ui/editor/row_table.h"
#include "ui/editor/window_places.h"
#include "ui/locator/accessibility.h"
#include "ui/locator/history_keys.h"
#include "ui/locator/rectangle_locator.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace menumaker::ui {

namespace {

const QString kEditorPlace = QStringLiteral("windows/editor");
const QString kLocatorPlace = QStringLiteral("windows/locator");
// The locator's frame at the first start, before it exists: about the picture's size.
constexpr QSize kLocatorSizeBefore(kScreenWidth + 8, kScreenHeight + 64);

QString ToQString(const std::string &text)
{
    return QString::fromStdString(text);
}

// The one local file or folder a drag carries; empty for anything else.
QString DraggedPath(const QMimeData *mimeData)
{
    if (!mimeData || !mimeData->hasUrls() || mimeData->urls().size() != 1)
        return {};
    const QUrl url = mimeData->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

MenuEditor::MenuEditor(QWidget *parent, std::shared_ptr<const CaptionFinding> finding)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      finding_(std::move(finding))
{
    ReportAsWindow(staticMetaObject);
    setWindowTitle(tr("Aircraft Selection Screen Menu Maker"));
    setAcceptDrops(true);
    commands_ = new FileCommands(model_, history_, *this);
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
    // The style reaches only children that exist, so this follows the creation of the controls,
    // the menus and the folder label.
    FocusMarkStyle::applyTo(*this);
    connectControls();
    setTabOrderByRows();
    // Registered once the controls that showChange touches exist, and before the reset, so that
    // changes the reset reports reach them.
    registration_ = model_.addObserver([this](const ModelChange &change) { showChange(change); });
    model_.ResetEditor();
    updateActions();
}

// Defined here because the header only declares RectangleLocator, and unique_ptr needs the full
// type to delete it. The locator and the registration are declared after the model and history, so
// they are destroyed before them.
MenuEditor::~MenuEditor() = default;

RectangleLocator *MenuEditor::locator() const
{
    return locator_.get();
}

void MenuEditor::connectControls()
{
    for (int i = 0; i < kSideCount; ++i)
        connect(sideOptions_[i], &QRadioButton::clicked, this,
                [this, i] { model_.SelectSide(static_cast<Side>(i)); });
    for (int i = 0; i < static_cast<int>(patternOptions_.size()); ++i)
        connect(patternOptions_[i], &QRadioButton::clicked, this, [this, i] { choosePattern(i); });
    // textEdited comes from the user's editing and not from setText, so showPictureName cannot
    // come back here as a new edit.
    connect(pictureNameField_, &QLineEdit::textEdited, this, [this](const QString &text) {
        history_.continueRun("picture name");
        model_.setPictureName(text.toStdString());
    });
    LeaveHistoryKeysToWindow(*pictureNameField_);
    connect(fileList_, &FileList::fileChosen, this,
            [this](const QString &fileName) { chooseImage(fileName); });
    connect(rowTable_, &RowTable::rowClicked, this, &MenuEditor::selectRow);

    connect(makeButton_, &QPushButton::clicked, commands_, &FileCommands::makeMenuFile);
    connect(loadButton_, &QPushButton::clicked, commands_, &FileCommands::loadSettings);
    connect(exitButton_, &QPushButton::clicked, this, &MenuEditor::exitProgram);
    connect(commands_, &FileCommands::folderUsed, this, &MenuEditor::showWorkingFolder);
    connect(commands_, &FileCommands::folderOpened, this, [this] {
        showWorkingFolder();
        // Setting the same pattern again makes the list read its directory anew; the list was
        // built on ".", so it then shows the folder just opened.
        fileList_->setPattern(fileList_->pattern());
    });
    connect(commands_, &FileCommands::filesMade, folderLabel_, &FolderLabel::setReport);
    // The locator is made now, hidden as ever, so that its markers follow the file's rectangles.
    connect(commands_, &FileCommands::menuFileAboutToBeTaken, this, [this] { ensureLocator(); });
}

void MenuEditor::setTabOrderByRows()
{
    // setTabOrder links two controls at a time, so the whole chain is collected first and then
    // linked pair by pair from its start.
    std::vector<QWidget *> chain(sideOptions_.begin(), sideOptions_.end());
    chain.push_back(pictureNameField_);
    chain.push_back(loadButton_);
    chain.insert(chain.end(), patternOptions_.begin(), patternOptions_.end());
    chain.push_back(fileList_);
    const std::vector<QWidget *> rows = rowTable_->tabChain();
    chain.insert(chain.end(), rows.begin(), rows.end());
    chain.push_back(makeButton_);
    chain.push_back(exitButton_);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void MenuEditor::choosePattern(int optionIndex)
{
    // The option's index is also the index into kFileKinds, so the options must be kept in that
    // order.
    fileList_->setPattern(QString::fromLatin1(kFileKinds[optionIndex].pattern));
    showWorkingFolder();
}

bool MenuEditor::chooseImage(const QString &path)
{
    // Arrowing through the list passes over files that are no pictures: the locator's file
    // name says why, and only an attempt to measure on one brings up a message.
    const QString fileName = QFileInfo(path).fileName();
    const Result<QImage> loaded = ensureLocator().showImageFile(path);
    if (loaded.ok())
        chosenFileRefusal_.clear();
    else if (loaded.message() == NoPictureReason())
        chosenFileRefusal_ =
            "\"" + fileName + "\" is " + QString::fromStdString(NoPictureReason()) + ".";
    else
        chosenFileRefusal_ = "\"" + fileName + "\" is not an image to measure on: " +
                             QString::fromStdString(loaded.message()) + ".";
    // Set on failure too, so a refused file also ends the state in which an earlier picture
    // counted as chosen.
    model_.setPictureChosen(loaded.ok());
    return loaded.ok();
}

// Called by each command that uses the folder: it may have been renamed meanwhile.
void MenuEditor::showWorkingFolder()
{
    folderLabel_->setPath(QDir::currentPath());
}

void MenuEditor::selectRow(int row)
{
    // The row becomes current and the locator's title follows even without a picture. Then a
    // refused file brings up its warning, no file chosen so far gives only a note below the form,
    // and a chosen picture opens the locator.
    model_.setCurrentRow(row);
    RectangleLocator &locator = ensureLocator();
    locator.showRowInTitle(row);
    if (!model_.pictureChosen()) {
        if (!chosenFileRefusal_.isEmpty())
            ShowWarning(this, chosenFileRefusal_);
        else
            folderLabel_->setNote(RectangleLocator::choosePictureFirstText());
        return;
    }
    showLocator();
}

void MenuEditor::showLocator(bool activate)
{
    // Placed only once, so that a locator closed and shown again stays where the user moved it.
    // The locator must already exist: callers go through ensureLocator first.
    if (!locatorPlaced_) {
        placeLocator();
        locatorPlaced_ = true;
    }
    locator_->show();
    locator_->raise();
    if (activate)
        locator_->activateWindow();
}

void MenuEditor::rememberPlacesIn(QSettings *settings)
{
    // The settings are kept but not owned, so they must stay valid until the program ends; null
    // switches remembering off. A window already visible is placed at once, otherwise showEvent
    // does it.
    places_ = settings;
    placeOnShow_ = places_ != nullptr;
    if (placeOnShow_ && isVisible())
        placeEditor();
}

void MenuEditor::showEvent(QShowEvent *event)
{
    // The window has its final size only now, just before it appears.
    if (placeOnShow_)
        placeEditor();
    QWidget::showEvent(event);
}

void MenuEditor::placeEditor()
{
    // Cleared first, so that later showings leave the window where the user put it. A stored place
    // goes through PlaceOnScreen; without one, the first screen is used, with room reckoned for a
    // locator that does not exist yet. If no screen is reported either, the window is not moved.
    placeOnShow_ = false;
    const QSize size = frameSize();
    const QVariant place = places_->value(kEditorPlace);
    if (place.isValid() && place.canConvert<QPoint>())
        move(PlaceOnScreen(QRect(place.toPoint(), size), AvailableScreenAreas()));
    else if (const QList<QRect> areas = AvailableScreenAreas(); !areas.isEmpty())
        move(FirstPlace(size, kLocatorSizeBefore, areas.first()));
}

void MenuEditor::placeLocator()
{
    // The window system adds the same frame to both windows.
    const QRect editor = frameGeometry();
    // The editor's outer size less its inner size is the frame: 308 by 432 around 300 by 400 gives
    // 8 by 32, so a locator of 640 by 480 takes up 648 by 512.
    const QSize frame = editor.size() - geometry().size() + locator_->size();
    const QVariant place = places_ ? places_->value(kLocatorPlace) : QVariant();
    if (place.isValid() && place.canConvert<QPoint>())
        locator_->move(PlaceOnScreen(QRect(place.toPoint(), frame), AvailableScreenAreas()));
    else
        locator_->move(PlaceBeside(editor, frame, AvailableScreenAreas()));
}

void MenuEditor::rememberPlaces()
{
    if (!places_)
        return;
    // pos() includes the window frame, as move() expects, so the stored point can be used directly
    // at the next start. A locator that was never placed is left out, which keeps its earlier
    // stored place.
    places_->setValue(kEditorPlace, pos());
    if (locator_ && locatorPlaced_)
        places_->setValue(kLocatorPlace, locator_->pos());
    places_->sync();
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
    // The question does not block, so a second request to leave can arrive while it is open; that
    // one only brings the box forward. The QPointer becomes null when the box is deleted, and the
    // next request then makes a new one.
    if (exitQuestion_) {
        exitQuestion_->raise();
        exitQuestion_->activateWindow();
        return;
    }
    exitQuestion_ = NewMessageBox(
        this, QMessageBox::Question, ProgramName(),
        tr("The table has changes that are in no file yet. Make the files before leaving?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    exitQuestion_->button(QMessageBox::Save)->setText(tr("Make the files"));
    exitQuestion_->button(QMessageBox::Discard)->setText(tr("Discard"));
    exitQuestion_->button(QMessageBox::Cancel)->setText(tr("Cancel"));
    exitQuestion_->setDefaultButton(QMessageBox::Save);
    exitQuestion_->setEscapeButton(QMessageBox::Cancel);
    // Discard ends the program at once, and Save only if makeMenuFile returns true. Cancel, Escape
    // or a failed Save leaves the editor open with its changes.
    connect(exitQuestion_, &QMessageBox::finished, this, [this](int answer) {
        if (answer == QMessageBox::Discard ||
            (answer == QMessageBox::Save && commands_->makeMenuFile()))
            endProgram();
    });
    exitQuestion_->open();
}

void MenuEditor::endProgram()
{
    // The places are read while the windows are still up. The locator has no parent, so hiding the
    // editor would not hide it. Both are hidden before quit() because Qt 6 first asks visible
    // windows to close, and after Discard closeEvent would still find unsaved changes and ask
    // again.
    rememberPlaces();
    if (locator_)
        locator_->hide();
    hide();
    QCoreApplication::quit();
}

void MenuEditor::closeEvent(QCloseEvent *event)
{
    if (history_.hasUnsavedChanges()) {
        // The window stays open while the question waits; its answer calls endProgram itself,
        // without a second close.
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
    // Entering and moving must be accepted as well, or Qt would not deliver the drop; only the
    // drop itself goes on to open something.
    event->acceptProposedAction();
    if (event->type() != QEvent::Drop)
        return;
    // Unlike a step through the file list, a drop is meant: a file that is no picture is said
    // so at once.
    if (QFileInfo(path).isDir())
        commands_->openFolder(path);
    else if (!chooseImage(path))
        ShowWarning(this, chosenFileRefusal_);
}

bool MenuEditor::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        // The locator's drag events are handled here before it sees them, and returning true keeps
        // them from it. The cast holds because Qt's drag enter and move events derive from
        // QDropEvent.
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
        // Without this the locator would get no drag events for the filter installed next to pass
        // on.
        locator_->setAcceptDrops(true);
        locator_->installEventFilter(this);
        connect(locator_.get(), &RectangleLocator::findingCaptionsChanged, this,
                &MenuEditor::showFindingCaptions);
    }
    return *locator_;
}

void MenuEditor::showInformation(const QString &title, const QString &message, const QIcon &icon)
{
    QMessageBox *box = NewMessageBox(this, QMessageBox::Information, title, message);
    // A given icon replaces the standard information icon at the size the style uses for message
    // boxes. The box is opened without blocking the caller.
    if (!icon.isNull()) {
        const int size = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
        box->setIconPixmap(icon.pixmap(size, size));
    }
    box->open();
}

void MenuEditor::showChange(const ModelChange &change)
{
    // Runs for every report from the model. The commands' state and the row table are refreshed
    // each time, the side only when everything changed, and the name also on its own change. A
    // picture newly chosen clears the "choose a picture" note, which brings the folder line back.
    updateActions();
    if (change.kind == ModelChange::Kind::PictureChosen && model_.pictureChosen())
        folderLabel_->setNote({});
    if (change.kind == ModelChange::Kind::Everything)
        showSide();
    if (change.kind == ModelChange::Kind::Everything ||
        change.kind == ModelChange::Kind::PictureName)
        showPictureName();
    rowTable_->showChange(change);
}

void MenuEditor::showSide()
{
    const std::optional<Side> side = model_.side();
    // An exclusive group cannot show "none selected"; lift it while clearing.
    sideGroup_->setExclusive(false);
    // Without a side, all options are cleared and both buttons below are disabled; with side index
    // 1, only option 1 is checked. setChecked does not emit clicked, so this does not select a
    // side in the model again.
    for (int i = 0; i < kSideCount; ++i)
        sideOptions_[i]->setChecked(side && SideIndex(*side) == i);
    sideGroup_->setExclusive(true);
    makeButton_->setEnabled(side.has_value());
    loadButton_->setEnabled(side.has_value());
}

void MenuEditor::showPictureName()
{
    // The user's own typing comes back here as a model change. Setting equal text again would move
    // the cursor to the end in the middle of an edit, so only a differing name is written.
    if (pictureNameField_->text() != ToQString(model_.pictureName()))
        pictureNameField_->setText(ToQString(model_.pictureName()));
}

bool MenuEditor::openFolder(const QString &path)
{
    return commands_->openFolder(path);
}

bool MenuEditor::openMenuFile(const QString &path)
{
    return commands_->openMenuFile(path);
}

} // namespace menumaker::ui
