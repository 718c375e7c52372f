// The editor's menu bar: the commands of the buttons, the working folder, undo and redo, help.

#include "ui/editor/application_icon.h"
#include "ui/editor/file_commands.h"
#include "ui/editor/help_texts.h"
#include "ui/editor/menu_editor.h"
#include "ui/locator/history_keys.h"
#include "ui/locator/rectangle_locator.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace menumaker::ui {

// Stores the actions that depend on state in members; updateActions() dereferences them without a
// check, so this has to run before it. The other actions stay local, owned by their menus, and are
// not switched here.
void MenuEditor::createMenus()
{
    menuBar_ = new QMenuBar(this);

    QMenu *file = menuBar_->addMenu(tr("&File"));
    QAction *openFolder =
        file->addAction(tr("Open &Folder…"), commands_, &FileCommands::chooseFolder);
    openFolder->setObjectName("OpenFolderAction");
    openFolder->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    QAction *openMenuFile =
        file->addAction(tr("&Open Menu File…"), commands_, &FileCommands::chooseMenuFile);
    openMenuFile->setObjectName("OpenMenuFileAction");
    openMenuFile->setShortcut(QKeySequence::Open);
    file->addSeparator();
    makeAction_ =
        file->addAction(tr("&Make Menu File"), commands_, [this] { commands_->makeMenuFile(); });
    makeAction_->setObjectName("MakeAction");
    makeAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    loadAction_ = file->addAction(tr("&Load Settings"), commands_, &FileCommands::loadSettings);
    loadAction_->setObjectName("LoadAction");
    loadAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    file->addSeparator();
    QAction *exit = file->addAction(tr("E&xit"), this, &MenuEditor::exitProgram);
    exit->setObjectName("ExitAction");
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu *edit = menuBar_->addMenu(tr("&Edit"));
    undoAction_ = edit->addAction(tr("&Undo"), this, [this] { history_.undo(); });
    undoAction_->setObjectName("UndoAction");
    // setShortcuts() takes a list, so one action answers to several key combinations.
    undoAction_->setShortcuts(UndoKeys());
    redoAction_ = edit->addAction(tr("&Redo"), this, [this] { history_.redo(); });
    redoAction_->setObjectName("RedoAction");
    redoAction_->setShortcuts(RedoKeys());
    edit->addSeparator();
    findCaptionsAction_ = edit->addAction(tr("&Find Captions"), this, &MenuEditor::findCaptions);
    findCaptionsAction_->setObjectName("FindCaptionsAction");
    findCaptionsAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));

    QMenu *help = menuBar_->addMenu(tr("&Help"));
    QAction *keys = help->addAction(tr("&Keys"), this, [this] {
        // The actions are collected when Keys is triggered, not when the menu is built.
        // findChildren() searches recursively, so it reaches the actions owned by the menus under
        // the bar, including those added after this one.
        showInformation(tr("Keys"), KeysText(menuBar_->findChildren<QAction *>()));
    });
    keys->setObjectName("KeysAction");
    keys->setShortcut(QKeySequence::HelpContents);
    QAction *about = help->addAction(tr("&About Menu Maker"), this, [this] {
        showInformation(tr("About Menu Maker"), AboutText(), ApplicationIcon());
    });
    about->setObjectName("AboutAction");
}

// Derives every enabled state afresh from the model, the history and the locator, so it can be
// called after any change. Disabling an action also disables its shortcut.
void MenuEditor::updateActions()
{
    const bool sideChosen = model_.side().has_value();
    makeAction_->setEnabled(sideChosen);
    loadAction_->setEnabled(sideChosen);
    undoAction_->setEnabled(history_.canUndo());
    redoAction_->setEnabled(history_.canRedo());
    // A null locator_ gives false here, which leaves the command disabled.
    findCaptionsAction_->setEnabled(locator_ && locator_->canFindCaptions());
}

void MenuEditor::findCaptions()
{
    // Repeats the condition from updateActions(), because the locator may have changed since the
    // action was last enabled.
    if (!locator_ || !locator_->canFindCaptions())
        return;
    // The markers of the rows found show on the picture.
    showLocator(false);
    locator_->findCaptions();
}

// Runs at both ends of a search. The wait cursor covers this window only, and updateActions() asks
// canFindCaptions() again, so the menu follows the locator's new state.
void MenuEditor::showFindingCaptions(bool finding)
{
    if (finding)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
    updateActions();
}

} // namespace menumaker::ui
