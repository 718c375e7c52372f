#pragma once

#include "model/edit_history.h"
#include "model/editor_model.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>

class QAction;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QMenuBar;
class QMessageBox;
class QPushButton;
class QRadioButton;

namespace menumaker {
struct MenuFileContents;
}

namespace menumaker::ui {

class CaptionFinding;
class FileList;
class FolderLabel;
class RectangleLocator;
class RowLabel;

// The main window: the side choice, the picture name, the image file list, the eleven-row
// table and the file commands. It owns the EditorModel; its fields show the model and write
// every edit into it, and they follow every change of the model, whoever made it. The locator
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

    // Makes `path` the working directory, where the file list, "Make" and "Load" look; a
    // folder that cannot be read is refused with a message and nothing changes.
    bool openFolder(const QString &path);
    // Reads the menu file at `path` (relative to the working directory, or absolute) into the
    // table; false, with a message, when the file is refused. When nothing in the file tells
    // its side, the user is asked first.
    bool openMenuFile(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // Drops on the locator window, and the undo keys in the fields.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct RowControls
    {
        RowLabel *label = nullptr;
        std::array<QLineEdit *, kRowFields.size()> fields{};
    };

    // Creates the controls at their places; menu_editor_layout.cpp.
    void createControls();
    // The menu bar and its actions; menu_editor_menus.cpp.
    void createMenus();
    void updateActions();
    // Undo or redo, with the locator's markers following.
    void step(bool (EditHistory::*travel)());
    void connectControls();
    void setTabOrderByRows();

    void selectSide(int optionIndex);
    void choosePattern(int optionIndex);
    void chooseFile(const QString &fileName);
    // Shows the image at `path`, relative to the working directory or absolute.
    // False when the file is no picture; chosenFileRefusal_ then says why.
    bool chooseImage(const QString &path);
    void chooseFolder();
    void showWorkingFolder();
    void selectRow(int row);
    // Success comes back as true; a failure is shown.
    bool makeMenuFile();
    void loadSettings();
    void chooseMenuFile();
    void askSideOfMenuFile(const MenuFileContents &contents);
    void takeMenuFile(const MenuFileContents &contents, Side side);
    // When the side's settings file is missing but its menu file is there, offers to read
    // that instead; false when there is nothing to offer.
    bool offerMenuFileInstead();
    // Asks first when the table holds changes no file has.
    void exitProgram();
    void askBeforeExit();
    void endProgram();
    void takeDrag(QDropEvent *event);
    // Measures every active row on the picture at once, in the locator.
    void findCaptions();
    void showFindingCaptions(bool finding);
    void showKeys();
    void showAbout();
    void bringToFront();

    RectangleLocator &ensureLocator();
    // The locator's title: the row's caption and how to measure it.
    void showError(const QString &message);
    void showInformation(const QString &title, const QString &message);

    void showChange(const ModelChange &change);
    void showEverything();
    void showRowText(int row, RowField field);
    void showCurrentRow();
    QString rowName(int row) const;

    EditorModel model_;
    EditHistory history_{model_};
    EditorModel::Registration registration_;
    // Why the file chosen last in the file list is no picture to measure on; empty when it is.
    QString chosenFileRefusal_;

    std::array<QRadioButton *, kSideCount> sideOptions_{};
    QButtonGroup *sideGroup_ = nullptr;
    QLineEdit *pictureNameField_ = nullptr;
    QPushButton *loadButton_ = nullptr;
    std::array<QRadioButton *, 4> patternOptions_{};
    FileList *fileList_ = nullptr;
    std::array<RowControls, EditorModel::kRowCount> rows_{};
    QPushButton *makeButton_ = nullptr;
    QPushButton *exitButton_ = nullptr;
    QLabel *planeRow_ = nullptr;

    QMenuBar *menuBar_ = nullptr;
    // The specified controls, at their places relative to the client area.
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
};

} // namespace menumaker::ui
