/*
 * Turns drags, clicks and keys over a screenshot into the rectangle of the model's current row,
 * and shows marker boxes for rows that have one. Drags, clicks and nudges end in placeCurrentRow,
 * which writes to the model; markers, tags, title and status are then refreshed from the model in
 * onModelChanged. The history has to hear endRun or continueRun before such a write, as that
 * decides where an undo step begins. A caption search runs apart: findCaptions notes the rows
 * asked for, and takeFoundCaptions matches the answers to them by index. Zoom changes reach the
 * window's layout through the view's gridChanged signal.
 */
#include "ui/locator/rectangle_locator.h"

#include "model/editor_model.h"
#include "ui/finder_image/finder_image.h"
#include "ui/locator/accessibility.h"
#include "ui/locator/caption_finding.h"
#include "ui/locator/caption_search_controller.h"
#include "ui/locator/focus_frame.h"
#include "ui/locator/locator_keys.h"
#include "ui/locator/marker_label.h"
#include "ui/locator/picture_grid.h"
#include "ui/locator/picture_view.h"
#include "ui/locator/row_status.h"
#include "ui/locator/screen_rect.h"
#include "ui/locator/shown_text.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>
#include <string>
#include <vector>

namespace menumaker::ui {

namespace {

// Where the window's client area opens, near the top-left corner of the screen.
constexpr QPoint kClientPosition(3, 23);
// Used three ways at once: the frame's line width, the view's offset inside the frame, and the gap
// between the window's edge and its contents. The layout sums below count on all three being
// equal.
constexpr int kMargin = 2;
// Room around the text of the lines under the picture.
constexpr int kLinePadding = 4;
constexpr char kTitleSuffix[] = ":  Click and drag!  Right click when done";

QRect RowRect(const MenuRow &row)
{
    return RectFromTexts(row.text(RowField::Left), row.text(RowField::Top),
                         row.text(RowField::Width), row.text(RowField::Height));
}

QString PositionText(QPoint position)
{
    return RectangleLocator::tr("x %1, y %2").arg(position.x()).arg(position.y());
}

// A row counts as unmeasured only when all four texts are empty. One filled field, say a Left of
// "10" alone, already makes it a row with a rectangle.
bool HasNoRectangle(const MenuRow &row)
{
    return row.text(RowField::Left).empty() && row.text(RowField::Top).empty() &&
           row.text(RowField::Width).empty() && row.text(RowField::Height).empty();
}

} // namespace

// The order of the steps matters: the view, markers and labels have to exist before the first
// layout, the layout before the position and zoom are worked out, and the observer comes after
// everything it refreshes.
RectangleLocator::RectangleLocator(EditorModel &model, EditHistory &history, QWidget *parent,
                                   std::shared_ptr<const CaptionFinding> finding)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      model_(model), history_(history)
{
    // The markers are indexed by model row throughout, so the array and the table have to be of
    // one length.
    static_assert(EditorModel::kRowCount == std::tuple_size_v<decltype(markers_)>);
    ReportAsWindow(staticMetaObject);
    setWindowTitle(tr("Rectangle locator"));
    // Keeps this window from counting when Qt decides whether the last window was closed, so that
    // leaving it open does not keep the application running.
    setAttribute(Qt::WA_QuitOnClose, false);

    frame_ = new FocusFrame(this);
    frame_->setLineWidth(kMargin);
    view_ = new PictureView(frame_);
    view_->move(kMargin, kMargin);

    for (int row = 0; row < EditorModel::kRowCount; ++row) {
        markers_[row] = new MarkerLabel(row, view_);
        // The row is captured by value, because the loop variable is gone by the time a marker is
        // clicked.
        connect(markers_[row], &MarkerLabel::clickedAway, this,
                [this, row] { markerClickedAway(row); });
    }

    fileNameLabel_ = new QLabel(this);
    fileNameLabel_->setObjectName(QStringLiteral("Label1"));
    fileNameLabel_->setTextFormat(Qt::PlainText);
    fileNameLabel_->setAlignment(Qt::AlignCenter);
    setFileName({});
    positionLabel_ = new QLabel(this);
    positionLabel_->setObjectName(QStringLiteral("Position"));
    positionLabel_->setTextFormat(Qt::PlainText);
    positionLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    showPosition({});
    keyHint_ = new QLabel(this);
    keyHint_->setObjectName(QStringLiteral("KeyHint"));
    keyHint_->setTextFormat(Qt::PlainText);
    keyHint_->setAlignment(Qt::AlignCenter);
    keyHint_->setWordWrap(true);
    // Its text is its name, so that the keys and "Finding captions…" are read.
    keyHint_->setText(LocatorKeyHintText());
    keyHint_->setAccessibleDescription(tr("Keys"));
    layOutPicture();
    // Reads size(), which is right only after layOutPicture has fixed it for the picture.
    setGeometry(QRect(kClientPosition, size()));
    // Connected before fitPictureToScreen runs, so that the zoom chosen there already lays out the
    // window. The markers are placed again as well, since their place in the widget depends on the
    // grid.
    connect(view_, &PictureView::gridChanged, this, [this] {
        layOutPicture();
        // A picture grown for a screen of a larger scale would leave part of the window off
        // that screen.
        keepOnScreen();
        showTable();
        arrangeMarkerTags();
    });
    fitPictureToScreen();

    connect(view_, &PictureView::rightPressed, this, &RectangleLocator::bringEditorToFront);
    connect(view_, &PictureView::measured, this, &RectangleLocator::measure);
    connect(view_, &PictureView::clicked, this, &RectangleLocator::measureCaptionAt);
    captionSearch_ =
        new CaptionSearchController(finding ? std::move(finding) : OcrCaptionFinding(), this);
    // The controller's signals drive the key line, the cursor and the table; nothing here polls
    // for the end of a search.
    connect(captionSearch_, &CaptionSearchController::runningChanged, this,
            &RectangleLocator::showFindingCaptions);
    connect(captionSearch_, &CaptionSearchController::lookingChanged, this,
            &RectangleLocator::showLookingAtPicture);
    connect(captionSearch_, &CaptionSearchController::finished, this,
            &RectangleLocator::takeFoundCaptions);
    connect(view_, &PictureView::hovered, this,
            [this](QPoint position) { showPosition(PositionText(position)); });
    connect(view_, &PictureView::hoverEnded, this, [this] { showPosition({}); });
    // The help text has one entry a line; joined with semicolons it can be read out as one
    // sentence.
    view_->setAccessibleDescription(LocatorKeysHelpText().replace(QLatin1Char('\n'), "; "));
    registration_ =
        model_.addObserver([this](const ModelChange &change) { onModelChanged(change); });
    // A locator made after the table was filled shows its markers at once.
    showTable();
    arrangeMarkerTags();
    // The observer reports changes only, so the status of the row current at the start is set
    // here.
    view_->setStatus(RowStatusText(model_, model_.currentRow()));
}

void RectangleLocator::showPosition(const QString &text)
{
    positionLabel_->setText(text);
    SetAccessibleName(*positionLabel_,
                      text.isEmpty() ? tr("Position") : tr("Position %1").arg(text));
}

void RectangleLocator::fitPictureToScreen()
{
    // What the window needs beside the picture: its margins and text lines, plus the title bar and
    // borders. Across, the inside part is four times kMargin: a view 640 wide gives a frame of 644
    // and a window of 648, so 8.
    const QSize around = size() - view_->size() + frameGeometry().size() - geometry().size();
    const QSizeF room = screen()->availableGeometry().size() - around;
    view_->setZoom(ZoomForScale(devicePixelRatioF(), room));
}

void RectangleLocator::layOutPicture()
{
    // The view sits kMargin inside the frame on each side, hence the frame is larger by two
    // margins each way. The lines below take their width and top from the frame, so it has to be
    // set first.
    frame_->setGeometry(kMargin, 0, view_->width() + 2 * kMargin, view_->height() + 2 * kMargin);
    layOutBelowPicture();
}

void RectangleLocator::keepOnScreen()
{
    // An unshown window is left where it is; the constructor places it.
    if (!isVisible() || !screen())
        return;
    const QRect area = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    // The inner min pulls the window back from the right edge, the outer max then lets the left
    // edge win. In an area from 0 to 1919, a frame 700 wide at 1500 moves to 1919 - 700 + 1 =
    // 1220; one 2000 wide would get -80 and ends at 0.
    const int left =
        std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height() + 1));
    if (left != frame.left() || top != frame.top())
        move(pos() + QPoint(left - frame.left(), top - frame.top()));
}

void RectangleLocator::layOutBelowPicture()
{
    const QFontMetrics metrics = fontMetrics();
    const int lineHeight = metrics.height() + kLinePadding;
    // QRect's bottom() is the last row inside the rectangle, hence the 1. A view 480 high gives a
    // frame of 484, a bottom of 483 and a line top of 486.
    const int lineTop = frame_->geometry().bottom() + 1 + kMargin;
    // The position takes the same room on both sides, so the file name stays centred under
    // the picture.
    const int positionWidth =
        metrics.horizontalAdvance(PositionText({kScreenWidth - 1, kScreenHeight - 1})) +
        kLinePadding;
    const int lineWidth = frame_->width();
    fileNameLabel_->setGeometry(kMargin + positionWidth, lineTop, lineWidth - 2 * positionWidth,
                                lineHeight);
    positionLabel_->setGeometry(kMargin + lineWidth - positionWidth, lineTop, positionWidth,
                                lineHeight);
    // The keys on the line below, wrapped to the picture's width: they cover nothing.
    const int hintTop = lineTop + lineHeight;
    // The height follows from the wrapped text at this width, so it changes with the font and with
    // the picture's zoom; both lead back to this method.
    const int hintHeight = keyHint_->heightForWidth(lineWidth) + kLinePadding;
    keyHint_->setGeometry(kMargin, hintTop, lineWidth, hintHeight);
    // Fixes the size, so the user cannot resize the window; it changes only when the layout is
    // done again.
    setFixedSize(lineWidth + 2 * kMargin, hintTop + hintHeight + kMargin);
}

void RectangleLocator::changeEvent(QEvent *event)
{
    // The line heights and the width kept for the position come from the font's metrics. The tags
    // are placed anew after the layout.
    if (event->type() == QEvent::FontChange) {
        layOutBelowPicture();
        arrangeMarkerTags();
    }
    QWidget::changeEvent(event);
}

bool RectangleLocator::event(QEvent *event)
{
    // The base class handles the event first, so that the zoom is worked out from the state after
    // the change.
    const bool handled = QWidget::event(event);
    if (MayChangeScale(*event))
        fitPictureToScreen();
    return handled;
}

RectangleLocator::~RectangleLocator() = default;

void RectangleLocator::setBringEditorToFront(std::function<void()> bringEditorToFront)
{
    bringEditorToFront_ = std::move(bringEditorToFront);
}

void RectangleLocator::setFileName(const QString &name)
{
    fileNameLabel_->setText(name);
    fileNameLabel_->setAccessibleName(name.isEmpty() ? tr("Image file: none chosen")
                                                     : tr("Image file: %1").arg(name));
}

void RectangleLocator::bringEditorToFront()
{
    if (bringEditorToFront_)
        bringEditorToFront_();
}

Result<QImage> RectangleLocator::showImageFile(const QString &path)
{
    Result<QImage> loaded = LoadImageFile(path);
    const QString name = QFileInfo(path).fileName();
    // A failed load becomes a null image, which goes to the view and the search alike, so that
    // clicks are not answered from the picture shown before.
    const QImage image = loaded ? loaded.value() : QImage();
    view_->setImage(image);
    captionSearch_->setImage(image);
    if (loaded.ok())
        setFileName(name);
    else
        setFileName(name + ": not an image (" + QString::fromStdString(loaded.message()) + ")");
    return loaded;
}

const QImage &RectangleLocator::image() const
{
    return view_->image();
}

QLabel *RectangleLocator::marker(int row) const
{
    // at() checks the range: a row outside the table throws std::out_of_range instead of reading
    // past the array.
    return markers_.at(row);
}

QPoint RectangleLocator::dragCorner() const
{
    return view_->dragCorner();
}

void RectangleLocator::selectRow(int row)
{
    model_.setCurrentRow(row);
}

void RectangleLocator::closeEvent(QCloseEvent *event)
{
    // Closing only hides the window: the picture, the markers and the drag corner stay for
    // the next showing.
    hide();
    event->accept();
}

void RectangleLocator::measure(const QRect &rect)
{
    // A drag is a step of its own, whatever the keys did before it.
    history_.endRun();
    placeCurrentRow(rect);
}

void RectangleLocator::measureCaptionAt(QPoint position)
{
    // The answer has three cases: still looking, which only changes the key line; no caption
    // there, which leaves row and history as they are; and a region, which is placed like a drag.
    const RegionAnswer answer = captionSearch_->regionAt(position);
    if (answer.stillLooking) {
        clickWhileLooking_ = true;
        showKeyLine();
        return;
    }
    const std::optional<ScreenRect> caption = answer.region;
    if (!caption)
        return;
    history_.endRun();
    placeCurrentRow(QRect(caption->left, caption->top, caption->width, caption->height));
}

bool RectangleLocator::canFindCaptions() const
{
    return model_.pictureChosen() && captionSearch_->hasPicture() && !captionSearch_->isRunning();
}

QString RectangleLocator::choosePictureFirstText()
{
    return tr("Choose the screenshot in the list first (.BMP, .JPG, .GIF or All)");
}

bool RectangleLocator::findCaptions()
{
    if (!canFindCaptions())
        return false;
    std::vector<std::string> captions;
    // Filled in step with the captions, so the index of an answer leads back to its row. With rows
    // 0, 2 and 5 active, answer 1 belongs to row 2. Inactive rows are not searched.
    searchedRows_.clear();
    for (int row = 0; row < EditorModel::kRowCount; ++row) {
        if (!model_.row(row).active)
            continue;
        searchedRows_.push_back(row);
        captions.push_back(model_.rowText(row, RowField::Caption));
    }
    // Kept so that onModelChanged can tell a change of side, which makes the answers useless, from
    // other changes of the whole table.
    searchedSide_ = model_.side();
    return captionSearch_->start(std::move(captions));
}

bool RectangleLocator::isFindingCaptions() const
{
    return captionSearch_->isRunning();
}

bool RectangleLocator::isLookingAtPicture() const
{
    return captionSearch_->isLooking();
}

void RectangleLocator::showKeyLine()
{
    // The order is the priority: a running search hides the click message, which hides the notice.
    // The notice is kept meanwhile and shows again once the others are over, unless it was
    // cleared.
    if (captionSearch_->isRunning())
        keyHint_->setText(tr("Finding captions…"));
    else if (clickWhileLooking_ && captionSearch_->isLooking())
        keyHint_->setText(tr("Still looking at the picture for its captions: click again in a "
                             "moment, or drag over the caption"));
    else if (!notice_.isEmpty())
        keyHint_->setText(notice_);
    else
        keyHint_->setText(LocatorKeyHintText());
}

void RectangleLocator::showLookingAtPicture(bool looking)
{
    // Once the looking is over the click message no longer holds; left set, the flag would bring
    // it up at the next picture without a click.
    if (!looking)
        clickWhileLooking_ = false;
    showKeyLine();
}

void RectangleLocator::showNotice(const QString &notice)
{
    if (notice == notice_)
        return;
    notice_ = notice;
    showKeyLine();
}

void RectangleLocator::showFindingCaptions(bool finding)
{
    // Runs at both the start and the end of a search, so the line also goes back to the notice or
    // the keys.
    showKeyLine();
    if (finding) {
        setCursor(Qt::WaitCursor);
        view_->setCursor(Qt::WaitCursor);
    } else {
        unsetCursor();
        // The view gets its cross back explicitly, since unsetCursor here only clears the window's
        // own cursor.
        view_->setCursor(Qt::CrossCursor);
    }
    emit findingCaptionsChanged(finding);
}

void RectangleLocator::takeFoundCaptions(const FoundCaptions &found)
{
    QStringList missing;
    std::vector<std::pair<int, ScreenRect>> measured;
    // A row counts as found only if there is an answer at its index and it holds a rectangle;
    // shorter lists of rectangles or reasons are allowed for.
    for (std::size_t i = 0; i < searchedRows_.size(); ++i) {
        const int row = searchedRows_[i];
        if (i < found.rects.size() && found.rects[i]) {
            measured.emplace_back(row, *found.rects[i]);
            continue;
        }
        const QString caption = QString::fromStdString(model_.rowText(row, RowField::Caption));
        const QString reason = i < found.reasons.size() ? found.reasons[i] : QString();
        // Rows count from 0 in the model and from 1 for the user. Caption and reason go into one
        // arg call, so that a "%3" inside a caption is not taken for the place of the reason.
        missing << (reason.isEmpty() ? tr("Row %1: %2").arg(row + 1).arg(caption)
                                     : tr("Row %1: %2 (%3)").arg(row + 1).arg(caption, reason));
    }
    // With a problem reported no rectangle is used, not even those found, and the message gives
    // the problem instead of the list of missing captions.
    if (found.problem.isEmpty() && !measured.empty()) {
        // The search is a step of its own, whatever the keys did before it.
        history_.endRun();
        model_.setRowRects(measured);
    }
    QStringList paragraphs;
    if (!found.problem.isEmpty())
        paragraphs << NoCaptionSearchText(found.problem);
    else if (!missing.isEmpty())
        paragraphs << tr("These captions were not found on the picture; their rows keep "
                         "their rectangles:\n%1")
                          .arg(missing.join(QLatin1Char('\n')));
    if (found.croppedToScreen)
        paragraphs << CroppedToScreenText();
    if (!paragraphs.isEmpty())
        showFindMessage(paragraphs.join(QStringLiteral("\n\n")));
}

void RectangleLocator::showFindMessage(const QString &text)
{
    // The window owns the box as its parent, and the box deletes itself when closed, so no pointer
    // to it is kept.
    auto *box =
        new QMessageBox(QMessageBox::Information, tr("Find Captions"), {}, QMessageBox::Ok, this);
    // Captions are the user's: a caption like "<img src=...>" would otherwise be markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setObjectName(QStringLiteral("FindCaptionsMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The windows stay usable while it is open.
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void RectangleLocator::placeCurrentRow(const QRect &rect)
{
    // Any placement makes the last key's notice outdated.
    showNotice({});
    const int row = model_.currentRow();
    // Remembered for nudgeCurrentRow, which starts a row without a rectangle from it. It is the
    // rectangle as handed in, whatever row it was for.
    lastPlaced_ = rect;
    model_.setRowRect(row, ToScreenRect(rect));
}

void RectangleLocator::keyPressEvent(QKeyEvent *event)
{
    // The view has no key handler of its own, so keys pressed while it has the focus come up to
    // this window. Keys without an action go on to the base class.
    const std::optional<LocatorKeyMatch> key = FindLocatorKey(event->key(), event->modifiers());
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    perform(*key);
}

bool RectangleLocator::focusNextPrevChild(bool next)
{
    // Qt asks this method about Tab before it would deliver the key as a press, so the row keys
    // are looked up here too. Returning true tells Qt that the key is used up.
    const std::optional<LocatorKeyMatch> key =
        next ? FindLocatorKey(Qt::Key_Tab, Qt::NoModifier)
             : FindLocatorKey(Qt::Key_Backtab, Qt::ShiftModifier);
    if (!key)
        return QWidget::focusNextPrevChild(next);
    perform(*key);
    return true;
}

void RectangleLocator::perform(const LocatorKeyMatch &key)
{
    // Cleared before the action, so that a notice the action itself sets stays.
    showNotice({});
    switch (key.action) {
    case LocatorAction::Move:
    case LocatorAction::Resize:
        // The drag is abandoned first; otherwise the release of the button would measure over what
        // the key has just done.
        view_->cancelDrag();
        nudgeCurrentRow(key.step.x(), key.step.y(), key.action == LocatorAction::Resize);
        break;
    case LocatorAction::NextRow:
        selectNeighbourRow(1);
        break;
    case LocatorAction::PreviousRow:
        selectNeighbourRow(-1);
        break;
    case LocatorAction::CancelOrBack:
        // One Escape ends a drag under way; only without one does it lead back to the editor.
        if (!view_->cancelDrag())
            bringEditorToFront();
        break;
    case LocatorAction::Undo:
        view_->cancelDrag();
        history_.undo();
        break;
    case LocatorAction::Redo:
        view_->cancelDrag();
        history_.redo();
        break;
    case LocatorAction::FindAll:
        view_->cancelDrag();
        // The picture shown stays after a side change, but it is for the side chosen before.
        if (!model_.pictureChosen())
            showNotice(choosePictureFirstText());
        else
            findCaptions();
        break;
    }
}

void RectangleLocator::selectNeighbourRow(int step)
{
    const int count = EditorModel::kRowCount;
    // Starts at 1 and stops short of a full round, so the current row is not tried again; if no
    // other row is active, nothing changes.
    for (int distance = 1; distance < count; ++distance) {
        // The second remainder is for steps backwards, where % gives a negative result in C++. In
        // a table of 8, one back from row 0 is (-1 % 8 + 8) % 8 = 7.
        const int row = ((model_.currentRow() + step * distance) % count + count) % count;
        if (model_.row(row).active) {
            selectRow(row);
            return;
        }
    }
}

void RectangleLocator::nudgeCurrentRow(int dx, int dy, bool resize)
{
    const int current = model_.currentRow();
    const MenuRow &row = model_.row(current);
    // A row not measured yet starts from the rectangle placed last: the captions of a screen
    // are mostly of one size, so the keys then only have to move it.
    if (HasNoRectangle(row) && !lastPlaced_) {
        // A rectangle of no size at the corner would be no measurement.
        showNotice(tr("No rectangle yet: drag over the caption or click it, then the arrow "
                      "keys move and size it."));
        return;
    }
    const QRect rect = HasNoRectangle(row) ? *lastPlaced_ : RowRect(row);
    // A run of nudges on one row is undone as one step.
    history_.continueRun("nudge " + std::to_string(current));
    placeCurrentRow(resize ? ResizedOnScreen(rect, dx, dy) : MovedOnScreen(rect, dx, dy));
}

void RectangleLocator::showRowInTitle(int row)
{
    // From the first call on, caption edits and changes of the whole table keep the title up to
    // date.
    titleNamesRow_ = true;
    setWindowTitle(ShownText(QString::fromStdString(model_.rowText(row, RowField::Caption))) +
                   QLatin1String(kTitleSuffix));
}

void RectangleLocator::onModelChanged(const ModelChange &change)
{
    // Kinds that break go on to the tags and the status below; the two about the picture return,
    // as they change no row.
    switch (change.kind) {
    case ModelChange::Kind::CurrentRow:
        showRowInTitle(change.row);
        break;
    case ModelChange::Kind::RowText:
        if (change.field == RowField::Caption && change.row == model_.currentRow() &&
            titleNamesRow_)
            showRowInTitle(change.row);
        // Done for each field, not just the caption: a typed Left or Width moves the marker as
        // well.
        showMarker(change.row);
        break;
    case ModelChange::Kind::Measured:
        for (const int row : change.rows) {
            // Cleared before showMarker, which would otherwise keep the marker hidden when a row
            // is measured with the very rectangle it had.
            clickedAway_[row] = false;
            showMarker(row);
        }
        break;
    case ModelChange::Kind::Everything:
        // Captions found for one side are no rectangles for another.
        if (model_.side() != searchedSide_)
            captionSearch_->drop();
        showTable();
        if (titleNamesRow_)
            showRowInTitle(model_.currentRow());
        break;
    case ModelChange::Kind::PictureChosen:
        if (model_.pictureChosen())
            showNotice({});
        return;
    case ModelChange::Kind::PictureName:
        return;
    }
    arrangeMarkerTags();
    view_->setStatus(RowStatusText(model_, model_.currentRow()));
}

void RectangleLocator::arrangeMarkerTags()
{
    // Two passes: all boxes are taken before the first tag is placed, then each tag joins them, so
    // later rows avoid earlier tags. isHidden is asked rather than isVisible, which is false for
    // every marker until the window is shown.
    std::vector<QRect> taken;
    for (const MarkerLabel *marker : markers_)
        if (!marker->isHidden())
            taken.push_back(marker->geometry());
    for (MarkerLabel *marker : markers_)
        if (const QRect tag = marker->placeTag(taken); !tag.isEmpty())
            taken.push_back(tag);
}

void RectangleLocator::markerClickedAway(int row)
{
    // Remembered so that later refreshes, such as after a caption edit or a new zoom, do not bring
    // the marker back. The other tags may use the room it leaves.
    clickedAway_[row] = true;
    arrangeMarkerTags();
}

void RectangleLocator::showMarker(int row)
{
    const MenuRow &values = model_.row(row);
    MarkerLabel *marker = markers_[row];
    if (!values.active || HasNoRectangle(values)) {
        marker->hide();
        // Forgetting the rectangle makes the next one count as new, even an equal one, so a marker
        // clicked away returns once its row is cleared and filled again.
        shownRects_[row].reset();
        return;
    }
    const QRect rect = RowRect(values);
    // An empty shownRects_ entry differs from any rectangle. A marker clicked away at width 100
    // stays hidden while its caption is edited, and comes back when the width becomes 101.
    if (shownRects_[row] != rect)
        clickedAway_[row] = false;
    shownRects_[row] = rect;
    if (clickedAway_[row]) {
        marker->hide();
        return;
    }
    // The rectangle is in image pixels and the grid relates them to the display, so each grid
    // change needs this call again; gridChanged sees to that through showTable.
    marker->place(QString::fromStdString(values.caption()), rect, view_->grid());
}

void RectangleLocator::showTable()
{
    // Leaves the tags alone; callers run arrangeMarkerTags afterwards, when all the boxes are in
    // place.
    for (int row = 0; row < EditorModel::kRowCount; ++row)
        showMarker(row);
}

} // namespace menumaker::ui
