#include "ui/locator/rectangle_locator.h"

#include "model/editor_model.h"
#include "ui/locator/focus_frame.h"
#include "ui/locator/image_file_check.h"
#include "ui/locator/marker_label.h"
#include "ui/locator/picture_view.h"
#include "ui/locator/row_status.h"
#include "ui/locator/screen_rect.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <vector>

namespace menumaker::ui {

namespace {

// Where the window's client area opens, near the top-left corner of the screen.
constexpr QPoint kClientPosition(3, 23);
constexpr int kMargin = 2;
// Room around the text of the line under the picture.
constexpr int kLinePadding = 4;
// Larger images are refused before decoding: 4096 x 4096 pixels at four bytes each.
constexpr qint64 kMaxImagePixels = 4096LL * 4096LL;
// The largest such image, uncompressed, with room for its headers.
constexpr qint64 kMaxFileBytes = kMaxImagePixels * 4 + 1024 * 1024;
constexpr char kTitleSuffix[] = ":  Click and drag!  Right click when done";

QRect RowRect(const MenuRow &row)
{
    return RectFromTexts(row.text(RowField::Left), row.text(RowField::Top),
                         row.text(RowField::Width), row.text(RowField::Height));
}

bool IsRectangleField(RowField field)
{
    return field != RowField::Caption;
}

QString PositionText(QPoint position)
{
    return RectangleLocator::tr("x %1, y %2").arg(position.x()).arg(position.y());
}

} // namespace

RectangleLocator::RectangleLocator(EditorModel &model, QWidget *parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      model_(model)
{
    static_assert(EditorModel::kRowCount == std::tuple_size_v<decltype(markers_)>);
    setWindowTitle(tr("Rectangle locator"));
    setAttribute(Qt::WA_QuitOnClose, false);

    frame_ = new FocusFrame(this);
    frame_->setLineWidth(kMargin);
    view_ = new PictureView(frame_);
    view_->move(kMargin, kMargin);
    frame_->setGeometry(kMargin, 0, kScreenWidth + 2 * kMargin, kScreenHeight + 2 * kMargin);

    for (int row = 0; row < EditorModel::kRowCount; ++row) {
        markers_[row] = new MarkerLabel(row, view_);
        connect(markers_[row], &MarkerLabel::clickedAway, this,
                &RectangleLocator::arrangeMarkerTags);
    }

    fileNameLabel_ = new QLabel(this);
    fileNameLabel_->setObjectName(QStringLiteral("Label1"));
    fileNameLabel_->setAlignment(Qt::AlignCenter);
    setFileName({});
    positionLabel_ = new QLabel(this);
    positionLabel_->setObjectName(QStringLiteral("Position"));
    positionLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layOutBelowPicture();
    setGeometry(QRect(kClientPosition, size()));

    connect(view_, &PictureView::rightPressed, this, [this] {
        if (bringEditorToFront_)
            bringEditorToFront_();
    });
    connect(view_, &PictureView::measured, this, &RectangleLocator::placeCurrentRow);
    connect(view_, &PictureView::hovered, this,
            [this](QPoint position) { positionLabel_->setText(PositionText(position)); });
    connect(view_, &PictureView::hoverEnded, positionLabel_, &QLabel::clear);
    registration_ =
        model_.addObserver([this](const ModelChange &change) { onModelChanged(change); });
    view_->setStatus(RowStatusText(model_, model_.currentRow()));
}

void RectangleLocator::layOutBelowPicture()
{
    const QFontMetrics metrics = fontMetrics();
    const int lineHeight = metrics.height() + kLinePadding;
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
    setFixedSize(lineWidth + 2 * kMargin, lineTop + lineHeight + kMargin);
}

void RectangleLocator::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        layOutBelowPicture();
        arrangeMarkerTags();
    }
    QWidget::changeEvent(event);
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

QString RectangleLocator::loadImage(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return tr("%1 is a folder, not an image").arg(path);
    // Opening a pipe or a device could wait for ever, or never end reading.
    if (info.exists() && !info.isFile())
        return tr("%1 is not an ordinary file").arg(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tr("The file cannot be read: %1").arg(file.errorString());
    if (file.size() == 0)
        return tr("The file is empty");
    if (file.size() > kMaxFileBytes)
        return tr("The file has %1 bytes, more than an image for this window can have")
            .arg(file.size());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return tr("The file cannot be read: %1").arg(file.errorString());
    file.close();

    // The format comes from the content, whatever the file's name says. Naming it spares the
    // reader from loading every image plugin to ask each whether it knows the file.
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, SniffedImageFormat(bytes));
    const QSize declared = reader.size();
    if (declared.isValid() && qint64(declared.width()) * declared.height() > kMaxImagePixels)
        return tr("The image declares %1 x %2 pixels, more than this window can hold")
            .arg(declared.width())
            .arg(declared.height());
    if (const QString reason = IncompleteImageReason(bytes, reader.format()); !reason.isEmpty())
        return reason;
    const QImage image = reader.read();
    if (image.isNull())
        return reader.errorString();
    view_->setImage(image);
    return {};
}

const QImage &RectangleLocator::image() const
{
    return view_->image();
}

QLabel *RectangleLocator::marker(int row) const
{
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

void RectangleLocator::placeCurrentRow(const QRect &rect)
{
    const int row = model_.currentRow();
    lastPlaced_ = rect;
    model_.setRowRect(row, ToScreenRect(rect));
}

void RectangleLocator::keyPressEvent(QKeyEvent *event)
{
    const bool resize = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Left:
        nudgeCurrentRow(-1, 0, resize);
        break;
    case Qt::Key_Right:
        nudgeCurrentRow(1, 0, resize);
        break;
    case Qt::Key_Up:
        nudgeCurrentRow(0, -1, resize);
        break;
    case Qt::Key_Down:
        nudgeCurrentRow(0, 1, resize);
        break;
    case Qt::Key_PageDown:
        selectNeighbourRow(1);
        break;
    case Qt::Key_PageUp:
        selectNeighbourRow(-1);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool RectangleLocator::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool shifted = key->modifiers() & Qt::ShiftModifier;
        if (key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && shifted)) {
            selectNeighbourRow(-1);
            return true;
        }
        if (key->key() == Qt::Key_Tab) {
            selectNeighbourRow(1);
            return true;
        }
    }
    return QWidget::event(event);
}

bool RectangleLocator::focusNextPrevChild(bool next)
{
    // The picture is the only place the keyboard works in; the keys that would move the
    // focus away from it step through the rows.
    selectNeighbourRow(next ? 1 : -1);
    return true;
}

void RectangleLocator::selectNeighbourRow(int step)
{
    const int count = EditorModel::kRowCount;
    for (int distance = 1; distance < count; ++distance) {
        const int row = ((model_.currentRow() + step * distance) % count + count) % count;
        if (model_.row(row).active) {
            selectRow(row);
            return;
        }
    }
}

void RectangleLocator::nudgeCurrentRow(int dx, int dy, bool resize)
{
    const MenuRow &row = model_.row(model_.currentRow());
    const bool unmeasured = row.text(RowField::Left).empty() && row.text(RowField::Top).empty() &&
                            row.text(RowField::Width).empty() && row.text(RowField::Height).empty();
    // A row not measured yet starts from the rectangle placed last: the captions of a screen
    // are mostly of one size, so the keys then only have to move it.
    const QRect rect = unmeasured && lastPlaced_ ? *lastPlaced_ : RowRect(row);
    placeCurrentRow(resize ? ResizedOnScreen(rect, dx, dy) : MovedOnScreen(rect, dx, dy));
}

void RectangleLocator::showRowInTitle(int row)
{
    setWindowTitle(QString::fromStdString(model_.rowText(row, RowField::Caption)) +
                   QLatin1String(kTitleSuffix));
}

void RectangleLocator::onModelChanged(const ModelChange &change)
{
    switch (change.kind) {
    case ModelChange::Kind::CurrentRow:
        showRowInTitle(change.row);
        break;
    case ModelChange::Kind::RowText:
        if (IsRectangleField(change.field))
            followRowTexts(change.row);
        break;
    case ModelChange::Kind::Measured:
        for (const int row : change.rows)
            markers_[row]->place(QString::fromStdString(model_.rowText(row, RowField::Caption)),
                                 RowRect(model_.row(row)));
        break;
    case ModelChange::Kind::Everything:
        for (int row = 0; row < EditorModel::kRowCount; ++row)
            followRowTexts(row);
        break;
    case ModelChange::Kind::PictureName:
    case ModelChange::Kind::PictureChosen:
        return;
    }
    arrangeMarkerTags();
    view_->setStatus(RowStatusText(model_, model_.currentRow()));
}

void RectangleLocator::followRowTexts(int row)
{
    MarkerLabel *marker = markers_[row];
    if (marker->isHidden())
        return;
    marker->setGeometry(RowRect(model_.row(row)));
}

void RectangleLocator::arrangeMarkerTags()
{
    std::vector<QRect> taken;
    for (const MarkerLabel *marker : markers_)
        if (!marker->isHidden())
            taken.push_back(marker->geometry());
    for (MarkerLabel *marker : markers_)
        if (const QRect tag = marker->placeTag(taken); !tag.isEmpty())
            taken.push_back(tag);
}

} // namespace menumaker::ui
