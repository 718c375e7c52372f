#pragma once

#include "model/edit_history.h"
#include "model/editor_model.h"

#include <QString>
#include <QWidget>
#include <array>
#include <memory>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace menumaker::ui {

class FileList;
class RectangleLocator;
class RowLabel;

// The main window: the side choice, the picture name, the image file list, the eleven-row
// table and the file commands. It owns the EditorModel; its fields show the model and write
// every edit into it, and they follow every change of the model, whoever made it.
class MenuEditor : public QWidget
{
    Q_OBJECT

public:
    explicit MenuEditor(QWidget *parent = nullptr);
    ~MenuEditor() override;

    EditorModel &model() { return model_; }
    const EditorModel &model() const { return model_; }
    // Null until the first image choice or row-label click; it then lives as long as the
    // editor, hidden when closed.
    RectangleLocator *locator() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct RowControls
    {
        RowLabel *label = nullptr;
        std::array<QLineEdit *, kRowFields.size()> fields{};
    };

    // Creates the controls at their places; menu_editor_layout.cpp.
    void createControls();
    void connectControls();
    void setTabOrderByRows();

    void selectSide(int optionIndex);
    void choosePattern(int optionIndex);
    void chooseFile(const QString &fileName);
    void selectRow(int row);
    void makeMenuFile();
    void loadSettings();
    void exitProgram();
    void bringToFront();

    RectangleLocator &ensureLocator();
    // The locator's title: the row's caption and how to measure it.
    void showError(const QString &message);

    void showChange(const ModelChange &change);
    void showEverything();
    void showRowText(int row, RowField field);
    void showCurrentRow();
    QString rowName(int row) const;

    EditorModel model_;
    EditHistory history_{model_};
    EditorModel::Registration registration_;
    QString directory_;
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

    std::unique_ptr<RectangleLocator> locator_;
};

} // namespace menumaker::ui
