#include "ui/locator/rectangle_locator.h"

#include "model/editor_model.h"
#include "ui/locator/image_file_check.h"
#include "ui/locator/marker_label.h"
#include "ui/locator/picture_view.h"
#include "ui/locator/screen_rect.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>

namespace menumaker::ui {

namespace {

// Where the window's client area opens, near the top-left corner of the screen.
constexpr QPoint kClientPosition(3, 23);
constexpr int kMargin = 2;
constexpr int kFileNameHeight = 20;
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

constexpr std::array kRectangleFields{RowField::Left, RowField::Top, RowField::Width,
                                      RowField::Height};

bool HasAnyRectangleText(const MenuRow &row)
{
    return std::any_of(kRectangleFields.begin(), kRectangleFields.end(),
                       [&row](RowField field) { return !row.text(field).empty(); });
}

bool HasWholeRectangle(const MenuRow &row)
{
    return std::all_of(kRectangleFields.begin(), kRectangleFields.end(),
                       [&row](RowField field) { return !row.text(field).empty(); });
}

bool SameRectangleTexts(const MenuRow &a, const MenuRow &b)
{
    return std::all_of(kRectangleFields.begin(), kRectangleFields.end(),
                       [&](RowField field) { return a.text(field) == b.text(field); });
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

    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(kMargin);
    view_ = new PictureView(frame);
    view_->move(kMargin, kMargin);
    frame->setGeometry(kMargin, 0, kScreenWidth + 2 * kMargin, kScreenHeight + 2 * kMargin);

    for (int row = 0; row < EditorModel::kRowCount; ++row)
        markers_[row] = new MarkerLabel(row, view_);

    fileNameLabel_ = new QLabel(this);
    fileNameLabel_->setObjectName(QStringLiteral("Label1"));
    fileNameLabel_->setAlignment(Qt::AlignCenter);
    fileNameLabel_->setAccessibleName(tr("Image file name"));
    fileNameLabel_->setGeometry(kMargin, frame->geometry().bottom() + 1 + kMargin, frame->width(),
                                kFileNameHeight);

    const QSize clientSize(frame->width() + 2 * kMargin,
                           fileNameLabel_->geometry().bottom() + 1 + kMargin);
    setFixedSize(clientSize);
    setGeometry(QRect(kClientPosition, clientSize));

    connect(view_, &PictureView::rightPressed, this, [this] {
        if (bringEditorToFront_)
            bringEditorToFront_();
    });
    connect(view_, &PictureView::measured, this, &RectangleLocator::placeCurrentRow);
    registration_ =
        model_.addObserver([this](const ModelChange &change) { onModelChanged(change); });
}

RectangleLocator::~RectangleLocator() = default;

void RectangleLocator::setBringEditorToFront(std::function<void()> bringEditorToFront)
{
    bringEditorToFront_ = std::move(bringEditorToFront);
}

void RectangleLocator::setFileName(const QString &name)
{
    fileNameLabel_->setText(name);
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
        break;
    }
}

void RectangleLocator::showStepped(const MenuTable &before)
{
    std::vector<int> changed;
    for (int row = 0; row < EditorModel::kRowCount; ++row) {
        if (!HasAnyRectangleText(model_.row(row)))
            markers_[row]->hide();
        if (!SameRectangleTexts(model_.row(row), before.rows[row]))
            changed.push_back(row);
    }
    // One row's rectangle is a measurement taken back or made again; a step over many rows
    // (a file read) leaves hidden markers hidden, as the read itself did.
    if (changed.size() != 1)
        return;
    const MenuRow &now = model_.row(changed.front());
    if (HasWholeRectangle(now))
        markers_[changed.front()]->place(QString::fromStdString(now.text(RowField::Caption)),
                                         RowRect(now));
}

void RectangleLocator::followRowTexts(int row)
{
    MarkerLabel *marker = markers_[row];
    if (marker->isHidden())
        return;
    marker->setGeometry(RowRect(model_.row(row)));
}

} // namespace menumaker::ui
