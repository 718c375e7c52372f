#pragma once

#include "model/editor_model.h"
#include "ui/locator/picture_view.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QLabel;

namespace menumaker::ui {

class MarkerLabel;

// The second window: shows the chosen image of the 640 x 480 host screen and turns a drag
// over it into the current row's L, T, W and H, with a marker box over the dragged area.
// Give it no parent: the editor has to be able to come in front of it.
class RectangleLocator : public QWidget
{
    Q_OBJECT

public:
    explicit RectangleLocator(EditorModel &model, QWidget *parent = nullptr);
    ~RectangleLocator() override;

    // Called on a right press over the picture.
    void setBringEditorToFront(std::function<void()> bringEditorToFront);

    // Label1: the chosen image's file name.
    void setFileName(const QString &name);

    // Shows the image at `path`. When the file cannot be read, is incomplete or cannot be
    // decoded, the previous picture stays and the reason comes back; an empty string means
    // success.
    QString loadImage(const QString &path);

    const QImage &image() const;
    PictureView *view() const { return view_; }
    QLabel *marker(int row) const;
    // DragLeft and DragTop.
    QPoint dragCorner() const;

    // Makes `row` the current row, as a click on its row label in the editor does.
    void selectRow(int row);
    // Titles the window with the row's caption and what to do.
    void showRowInTitle(int row);
    // After an undo or redo that went from `before` to the model's table: the one row whose
    // rectangle it changed shows its marker there, as a measurement would, and a row left
    // without a rectangle shows none.
    void showStepped(const MenuTable &before);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Tab and Shift+Tab step through the rows instead of the focus.
    bool event(QEvent *event) override;

private:
    void placeCurrentRow(const QRect &rect);
    void selectNeighbourRow(int step);
    void nudgeCurrentRow(int dx, int dy, bool resize);
    void onModelChanged(const ModelChange &change);
    // Moves the row's marker, where it is shown, to the rectangle its texts give.
    void followRowTexts(int row);

    EditorModel &model_;
    PictureView *view_ = nullptr;
    QLabel *fileNameLabel_ = nullptr;
    std::array<MarkerLabel *, 11> markers_{};
    std::function<void()> bringEditorToFront_;
    EditorModel::Registration registration_;
    std::optional<QRect> lastPlaced_;
};

} // namespace menumaker::ui
