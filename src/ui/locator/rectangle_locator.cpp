#include "ui/locator/rectangle_locator.h"

#include "model/editor_model.h"
#include "ui/locator/marker_label.h"
#include "ui/locator/picture_view.h"
#include "ui/locator/screen_rect.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QImageReader>
#include <QLabel>

namespace menumaker::ui {

namespace {

// Where the window's client area opens, near the top-left corner of the screen.
constexpr QPoint kClientPosition(3, 23);
constexpr int kMargin = 2;
constexpr int kFileNameHeight = 20;
// Larger images are refused before decoding: 4096 x 4096 pixels at four bytes each.
constexpr qint64 kMaxImagePixels = 4096LL * 4096LL;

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
    if (QFileInfo(path).isDir())
        return tr("%1 is a folder, not an image").arg(path);
    QImageReader reader(path);
    const QSize declared = reader.size();
    if (declared.isValid() && qint64(declared.width()) * declared.height() > kMaxImagePixels)
        return tr("The image declares %1 x %2 pixels, more than this window can hold")
            .arg(declared.width())
            .arg(declared.height());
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
    model_.setRowText(row, RowField::Left, SignPositionText(rect.left()));
    model_.setRowText(row, RowField::Top, SignPositionText(rect.top()));
    model_.setRowText(row, RowField::Width, SignPositionText(rect.width()));
    model_.setRowText(row, RowField::Height, SignPositionText(rect.height()));
    markers_[row]->place(QString::fromStdString(model_.rowText(row, RowField::Caption)), rect);
}

} // namespace menumaker::ui
