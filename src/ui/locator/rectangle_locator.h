#pragma once

#include "model/edit_history.h"
#include "model/editor_model.h"
#include "ui/image_file/image_loader.h"
#include "ui/locator/locator_keys.h"
#include "ui/locator/picture_view.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QLabel;

namespace menumaker::ui {

class CaptionSearch;
class FocusFrame;
class MarkerLabel;
struct FoundCaptions;

// The second window: shows the chosen image of the 640 x 480 host screen and turns a drag
// over it into the current row's L, T, W and H, with a marker box over the dragged area.
// Its keys undo and redo through the editor's history. Give it no parent: the editor has to be
// able to come in front of it.
class RectangleLocator : public QWidget
{
    Q_OBJECT

public:
    RectangleLocator(EditorModel &model, EditHistory &history, QWidget *parent = nullptr);
    ~RectangleLocator() override;

    // Called on a right press over the picture, and on Escape while no drag is under way.
    void setBringEditorToFront(std::function<void()> bringEditorToFront);

    // Label1: the chosen image's file name.
    void setFileName(const QString &name);

    // Shows the image at `path`, with its file name in Label1. A file that is no picture
    // leaves no picture shown, and Label1 says why; the markers and the drag corner stay.
    ImageResult showImageFile(const QString &path);

    const QImage &image() const;
    PictureView *view() const { return view_; }
    QLabel *marker(int row) const;
    // DragLeft and DragTop.
    QPoint dragCorner() const;

    // Makes `row` the current row, as a click on its row label in the editor does.
    void selectRow(int row);
    // Titles the window with the row's caption and what to do.
    void showRowInTitle(int row);

    // Looks for the caption of every active row on the picture, on a thread of its own, and
    // measures the rows found, as one step; one message names the rows not found. False,
    // and nothing starts, without a picture or while a search is under way. Its result is
    // dropped when the picture or the side changes before it ends.
    bool findCaptions();
    bool isFindingCaptions() const;

signals:
    void findingCaptionsChanged(bool finding);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Tab and Shift+Tab step through the rows instead of the focus.
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent *event) override;

private:
    void perform(const LocatorKeyMatch &key);
    void measure(const QRect &rect);
    // The current row takes the rectangle of the caption under `position`, if there is one.
    void measureCaptionAt(QPoint position);
    void showFindingCaptions(bool finding);
    void takeFoundCaptions(const FoundCaptions &found);
    void showFindMessage(const QString &text);
    void placeCurrentRow(const QRect &rect);
    void bringEditorToFront();
    void selectNeighbourRow(int step);
    void nudgeCurrentRow(int dx, int dy, bool resize);
    void onModelChanged(const ModelChange &change);
    // Moves the row's marker, where it is shown, to the rectangle its texts give.
    void followRowTexts(int row);
    // Puts each shown marker's tag beside its box, clear of the other boxes and tags.
    void arrangeMarkerTags();
    // The line under the picture: the file name, the position under the cursor and the key
    // hint, as high as the font needs.
    void layOutBelowPicture();
    // The position under the cursor, or none; its accessible name says what it is.
    void showPosition(const QString &text);
    // The same after the whole table changed: a marker whose row lost its rectangle hides,
    // and shows again when the rectangle comes back (undo, then redo).
    void followTable();
    void placeMarker(int row);

    EditorModel &model_;
    EditHistory &history_;
    FocusFrame *frame_ = nullptr;
    PictureView *view_ = nullptr;
    QLabel *fileNameLabel_ = nullptr;
    QLabel *positionLabel_ = nullptr;
    QLabel *keyHint_ = nullptr;
    std::array<MarkerLabel *, 11> markers_{};
    std::array<bool, 11> hiddenWithItsRectangle_{};
    std::function<void()> bringEditorToFront_;
    EditorModel::Registration registration_;
    std::optional<QRect> lastPlaced_;
    CaptionSearch *captionSearch_ = nullptr;
    // The side and rows the search under way looks for.
    std::optional<Side> searchedSide_;
    std::vector<int> searchedRows_;
};

} // namespace menumaker::ui
