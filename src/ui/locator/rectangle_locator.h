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
#include <memory>
#include <optional>
#include <vector>

class QLabel;

namespace menumaker::ui {

class CaptionFinding;
class CaptionSearchController;
class FocusFrame;
class MarkerLabel;
struct FoundCaptions;

// The second window: shows the chosen image of the 640 x 480 host screen and turns a drag
// over it into the current row's L, T, W and H, with a marker box over the dragged area.
// Its keys undo and redo through the editor's history. Give it no parent: the editor has to be
// able to come in front of it. Clicks and Find all measure with `finding`, by default the
// caption finder that reads with Tesseract.
class RectangleLocator : public QWidget
{
    Q_OBJECT

public:
    RectangleLocator(EditorModel &model, EditHistory &history, QWidget *parent = nullptr,
                     std::shared_ptr<const CaptionFinding> finding = nullptr);
    ~RectangleLocator() override;

    // Called on a right press over the picture, and on Escape while no drag is under way.
    void setBringEditorToFront(std::function<void()> bringEditorToFront);

    // Label1: the chosen image's file name.
    void setFileName(const QString &name);

    // Shows the image at `path`, with its file name in Label1. A file that is no picture
    // leaves no picture shown, and Label1 says why; the markers and the drag corner stay.
    Result<QImage> showImageFile(const QString &path);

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
    // and nothing starts, unless canFindCaptions. Its result is dropped when the picture or
    // the side changes before it ends.
    bool findCaptions();
    bool isFindingCaptions() const;
    // Whether findCaptions would start: a picture chosen in the editor and shown here, and
    // no search under way. F and the editor's command ask the same.
    bool canFindCaptions() const;
    // What to do before a row can be measured or its caption found.
    static QString choosePictureFirstText();
    // The picture shown is still being looked at for its boxes and lines of text: a click on
    // a caption cannot measure it yet.
    bool isLookingAtPicture() const;

signals:
    void findingCaptionsChanged(bool finding);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Tab and Shift+Tab step through the rows instead of the focus.
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void perform(const LocatorKeyMatch &key);
    void measure(const QRect &rect);
    // The current row takes the rectangle of the caption under `position`, if there is one.
    // While the picture is still being looked at, the line under it says so instead.
    void measureCaptionAt(QPoint position);
    void showFindingCaptions(bool finding);
    void showLookingAtPicture(bool looking);
    // The line under the file name: what is under way, else the notice of the last key, else
    // the keys.
    void showKeyLine();
    void showNotice(const QString &notice);
    void takeFoundCaptions(const FoundCaptions &found);
    void showFindMessage(const QString &text);
    void placeCurrentRow(const QRect &rect);
    void bringEditorToFront();
    void selectNeighbourRow(int step);
    void nudgeCurrentRow(int dx, int dy, bool resize);
    void onModelChanged(const ModelChange &change);
    // Puts each shown marker's tag beside its box, clear of the other boxes and tags.
    void arrangeMarkerTags();
    // The picture's zoom for the display's scale, as large as the screen's room allows.
    void fitPictureToScreen();
    // The frame around the picture and the lines under it, for the picture's size.
    void layOutPicture();
    // Moves the shown window the least way that puts it inside its screen's free area, its
    // top-left corner first when it is larger than the area.
    void keepOnScreen();
    // The line under the picture: the file name, the position under the cursor and the key
    // hint, as high as the font needs.
    void layOutBelowPicture();
    // The position under the cursor, or none; its accessible name says what it is.
    void showPosition(const QString &text);
    // The markers show the table as it is: each active row with a rectangle has one, over
    // that rectangle and with the row's caption, unless a click hid it and the row has not
    // been measured or given another rectangle since.
    void showMarker(int row);
    void showTable();
    void markerClickedAway(int row);

    EditorModel &model_;
    EditHistory &history_;
    FocusFrame *frame_ = nullptr;
    PictureView *view_ = nullptr;
    QLabel *fileNameLabel_ = nullptr;
    QLabel *positionLabel_ = nullptr;
    QLabel *keyHint_ = nullptr;
    std::array<MarkerLabel *, EditorModel::kRowCount> markers_{};
    std::array<bool, EditorModel::kRowCount> clickedAway_{};
    // The rectangle each marker stood for when it was last shown.
    std::array<std::optional<QRect>, EditorModel::kRowCount> shownRects_{};
    // The title names a row once one was chosen; before that it is the window's name.
    bool titleNamesRow_ = false;
    std::function<void()> bringEditorToFront_;
    EditorModel::Registration registration_;
    std::optional<QRect> lastPlaced_;
    // Why the last key did nothing; it stays until the next key or measurement.
    QString notice_;
    CaptionSearchController *captionSearch_ = nullptr;
    // A click came while the picture was still being looked at.
    bool clickWhileLooking_ = false;
    // The side and rows the search under way looks for.
    std::optional<Side> searchedSide_;
    std::vector<int> searchedRows_;
};

} // namespace menumaker::ui
