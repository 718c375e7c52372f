#pragma once

#include "example_screen_boxes.h"
#include "fake_caption_finding.h"
#include "model/edit_history.h"
#include "model/editor_model.h"
#include "ui/locator/rectangle_locator.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <QMouseEvent>
#include <QPointF>
#include <QRect>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <memory>

namespace locator_test {

// The names every locator test speaks of.
using menumaker::EditorModel;
using menumaker::RowField;
using menumaker::Side;
using menumaker::ui::RectangleLocator;

// Why the locator refused the picture file at `path`; empty when it shows it.
inline QString ShowImageFile(RectangleLocator &locator, const QString &path)
{
    return QString::fromStdString(locator.showImageFile(path).message());
}

// Makes `window` the active one, as a click on it would; false when it does not become so.
inline bool Activate(QWidget &window)
{
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// The L, T, W and H texts of a row, in that order.
using RowTexts = QStringList;

inline constexpr menumaker::RowField kRectFields[] = {
    menumaker::RowField::Left, menumaker::RowField::Top, menumaker::RowField::Width,
    menumaker::RowField::Height};

inline RowTexts TextsOf(const menumaker::EditorModel &model, int row)
{
    RowTexts result;
    for (menumaker::RowField field : kRectFields)
        result << QString::fromStdString(model.rowText(row, field));
    return result;
}

inline void SetTexts(menumaker::EditorModel &model, int row, const RowTexts &texts)
{
    for (int i = 0; i < 4; ++i)
        model.setRowText(row, kRectFields[i], texts.at(i).toStdString());
}

// A rectangle as a failure message names it: "60, 120, 150 x 28".
inline QString Describe(const QRect &rect)
{
    return QStringLiteral("%1, %2, %3 x %4")
        .arg(rect.left())
        .arg(rect.top())
        .arg(rect.width())
        .arg(rect.height());
}

// The texts the locator writes for `rect`.
inline RowTexts SignTexts(const QRect &rect)
{
    auto text = [](int value) { return QStringLiteral(" %1").arg(value); };
    return {text(rect.left()), text(rect.top()), text(rect.width()), text(rect.height())};
}

// A press or release at a position QTest cannot express: fractional, or with buttons held.
inline void SendMouse(QWidget *widget, QEvent::Type type, QPointF position, Qt::MouseButton button,
                      Qt::MouseButtons held)
{
    QMouseEvent event(type, position, widget->mapToGlobal(position), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A move with `held` down, as the window system sends it during a drag.
inline void DragTo(QWidget *widget, QPointF position, Qt::MouseButtons held = Qt::LeftButton)
{
    SendMouse(widget, QEvent::MouseMove, position, Qt::NoButton, held);
}

// The press, release and click of a user over `widget` at `pos`: delivered through its window,
// so they reach whatever lies at that point, or the widget holding the mouse.
inline void Press(QWidget *widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(widget->window()->windowHandle(), button, Qt::NoModifier,
                      widget->mapTo(widget->window(), pos));
}
inline void Release(QWidget *widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseRelease(widget->window()->windowHandle(), button, Qt::NoModifier,
                        widget->mapTo(widget->window(), pos));
}
inline void Click(QWidget *widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    Press(widget, pos, button);
    Release(widget, pos, button);
}

// A press at `from` and a release at `to`.
inline void Drag(QWidget *widget, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
{
    Press(widget, from, button);
    Release(widget, to, button);
}

// An image whose every pixel differs from its neighbours, so a misplaced pixel shows.
inline QImage PatternImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256 + 4 * (y / 256)) * 20 + 7));
    return image;
}

inline bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The headers of a BMP with a 40-byte info header, a palette of `colours` entries and
// `pixelBytes` of pixel data after them.
inline QByteArray BmpHeaders(qint32 width, qint32 height, quint16 bitCount, quint32 compression,
                             quint32 pixelBytes, const QList<QRgb> &palette = {})
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 offset = 54 + 4 * quint32(palette.size());
    out.writeRawData("BM", 2);
    out << quint32(offset + pixelBytes) << quint32(0) << offset;
    out << quint32(40) << width << height << quint16(1) << bitCount << compression << pixelBytes
        << qint32(2835) << qint32(2835) << quint32(palette.size()) << quint32(0);
    for (QRgb colour : palette)
        out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);
    return bytes;
}

inline QByteArray Saved(const QImage &image, const char *format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image))
        qFatal("cannot write a %s: %s", format, qPrintable(writer.errorString()));
    return bytes;
}

// A progressive JPEG of `image` with `scans` scans: the encoder's own, and then its last one
// again as often as it takes. Small on disk, but each scan is a pass over the whole picture.
inline QByteArray ProgressiveJpeg(const QImage &image, int scans)
{
    const QByteArray jpeg = Saved(image, "jpeg", true);
    const qsizetype lastScan = jpeg.lastIndexOf("\xFF\xDA");
    const qsizetype end = jpeg.lastIndexOf("\xFF\xD9");
    QByteArray result = jpeg.left(end);
    const int ownScans = int(jpeg.count("\xFF\xDA"));
    if (scans < ownScans)
        qFatal("the encoder writes %d scans, more than %d", ownScans, scans);
    for (int scan = ownScans; scan < scans; ++scan)
        result += jpeg.mid(lastScan, end - lastScan);
    return result + "\xFF\xD9";
}

// A picture of one colour, as a screenshot of a plain screen is.
inline QImage PlainImage(QColor colour, QSize size = QSize(640, 480))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The caption boxes of the example Axis screen in examples/, rows 0 to 10.
inline QRect ExampleCaptionBox(int row)
{
    const ExampleScreenBox &box = kExampleScreenBoxes[row];
    return QRect(box.left, box.top, box.width, box.height);
}

// The base of the locator's tests: a fresh model with a side selected and a locator over it
// for each test function, measuring with a fake caption finder unless given another.
class LocatorTest : public QObject
{
protected:
    // False when the shown window does not come up.
    bool openLocator(menumaker::Side side, bool show = true,
                     std::shared_ptr<const menumaker::ui::CaptionFinding> finding = nullptr)
    {
        model_ = std::make_unique<menumaker::EditorModel>();
        model_->SelectSide(side);
        history_ = std::make_unique<menumaker::EditHistory>(*model_);
        finding_ = std::make_shared<FakeCaptionFinding>();
        locator_ = std::make_unique<menumaker::ui::RectangleLocator>(
            *model_, *history_, nullptr, finding ? std::move(finding) : finding_);
        if (!show)
            return true;
        locator_->show();
        return QTest::qWaitForWindowExposed(locator_.get());
    }
    void closeLocator()
    {
        locator_.reset();
        history_.reset();
        model_.reset();
        finding_.reset();
    }

    RowTexts texts(int row) const { return TextsOf(*model_, row); }
    void setTexts(int row, const RowTexts &texts) { SetTexts(*model_, row, texts); }

    std::unique_ptr<menumaker::EditorModel> model_;
    std::unique_ptr<menumaker::EditHistory> history_;
    std::shared_ptr<FakeCaptionFinding> finding_;
    std::unique_ptr<menumaker::ui::RectangleLocator> locator_;
};

} // namespace locator_test
