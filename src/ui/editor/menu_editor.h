#pragma once

#include "model/edit_history.h"
#include "model/editor_model.h"

#include <QIcon>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>

class QAction;
class QButtonGroup;
class QLineEdit;
class QMenuBar;
class QMessageBox;
class QPushButton;
class QRadioButton;
class QSettings;

namespace menumaker::ui {

class CaptionFinding;
class FileCommands;
class FileList;
class FolderLabel;
class RectangleLocator;
class RowTable;

// The main window: the side choice, the picture name, the image file list, the row table and
// the file commands, with the menu bar over them and the working folder under them. It owns
// the EditorModel and its history, and the locator window that measures on the picture. The locator
// measures with `finding`, by default the caption finder that reads with Tesseract.
class MenuEditor : public QWidget
{
    Q_OBJECT

public:
    explicit MenuEditor(QWidget *parent = nullptr,
                        std::shared_ptr<const CaptionFinding> finding = nullptr);
    ~MenuEditor() override;

    EditorModel &model() { return model_; }
    const EditorModel &model() const { return model_; }
    const EditHistory &history() const { return history_; }
    // Null until the first image choice or row-label click; it then lives as long as the
    // editor, hidden when closed.
    RectangleLocator *locator() const;

    // Puts the editor where it was when the program last ended, or at the first start where
    // the locator has room beside it, and the locator where it was when it first shows; both
    // kept on the screens there are now. The places are written back to `settings` when the
    // program ends. Without a call the editor opens where the window system puts it and
    // nothing is remembered; the locator opens beside it all the same.
    void rememberPlacesIn(QSettings *settings);

    // See FileCommands.
    bool openFolder(const QString &path);
    bool openMenuFile(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // Drops on the locator window.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Creates the controls at their places; menu_editor_layout.cpp.
    void createControls();
    // The menu bar and its actions; menu_editor_menus.cpp.
    void createMenus();
    void updateActions();
    void connectControls();
    void setTabOrderByRows();

    void choosePattern(int optionIndex);
    // Shows the image at `path`, relative to the working directory or absolute.
    // False when the file is no picture; chosenFileRefusal_ then says why.
    bool chooseImage(const QString &path);
    void showWorkingFolder();
    void selectRow(int row);
    // Shows and raises the locator, placed at its first showing.
    void showLocator(bool activate = true);
    void placeEditor();
    void placeLocator();
    void rememberPlaces();
    // Asks first when the table holds changes no file has.
    void exitProgram();
    void askBeforeExit();
    void endProgram();
    void takeDrag(QDropEvent *event);
    // Measures every active row on the picture at once, in the locator.
    void findCaptions();
    void showFindingCaptions(bool finding);
    void showInformation(const QString &title, const QString &message, const QIcon &icon = {});
    void bringToFront();
    RectangleLocator &ensureLocator();

    void showChange(const ModelChange &change);
    void showSide();
    void showPictureName();

    EditorModel model_;
    EditHistory history_{model_};
    EditorModel::Registration registration_;
    // Why the file chosen last in the file list is no picture to measure on; empty when it is.
    QString chosenFileRefusal_;

    FileCommands *commands_ = nullptr;
    std::array<QRadioButton *, kSideCount> sideOptions_{};
    QButtonGroup *sideGroup_ = nullptr;
    QLineEdit *pictureNameField_ = nullptr;
    QPushButton *loadButton_ = nullptr;
    std::array<QRadioButton *, 4> patternOptions_{}; // one for each of kFileKinds
    FileList *fileList_ = nullptr;
    RowTable *rowTable_ = nullptr;
    QPushButton *makeButton_ = nullptr;
    QPushButton *exitButton_ = nullptr;

    QMenuBar *menuBar_ = nullptr;
    // The controls of the form itself, at their places relative to the client area.
    QWidget *clientArea_ = nullptr;
    FolderLabel *folderLabel_ = nullptr;
    QAction *makeAction_ = nullptr;
    QAction *loadAction_ = nullptr;
    QAction *undoAction_ = nullptr;
    QAction *redoAction_ = nullptr;
    QAction *findCaptionsAction_ = nullptr;
    QPointer<QMessageBox> exitQuestion_;

    std::shared_ptr<const CaptionFinding> finding_;
    std::unique_ptr<RectangleLocator> locator_;
    bool locatorPlaced_ = false;
    QSettings *places_ = nullptr;
    bool placeOnShow_ = false;
};

} // namespace menumaker::ui
