#pragma once

// Helpers for driving a real MenuEditor with mouse and keyboard events.

#include "../locator/locator_test_support.h"
#include "ui/editor/menu_editor.h"
#include "ui/editor/row_label.h"
#include "ui/locator/picture_view.h"
#include "ui/locator/rectangle_locator.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QWindow>
#include <cmath>
#include <memory>

namespace menumaker::ui::testing {

inline constexpr int kAxis = 2;
inline constexpr int kUsa = 0;
inline constexpr int kBritain = 1;
inline constexpr int kBmp = 0;
inline constexpr int kJpg = 1;
inline constexpr int kGif = 2;
inline constexpr int kAll = 3;

// A temporary directory that is the working directory while it lives.
class WorkingDirectory
{
public:
    WorkingDirectory() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    ~WorkingDirectory() { QDir::setCurrent(previous_); }
    bool isValid() const { return dir_.isValid(); }
    QString path(const QString &name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

// An editor whose locator measures with `finding`, by default a fake finder that knows no
// captions.
inline std::unique_ptr<MenuEditor>
OpenEditor(std::shared_ptr<const CaptionFinding> finding =
               std::make_shared<locator_test::FakeCaptionFinding>())
{
    auto editor = std::make_unique<MenuEditor>(nullptr, std::move(finding));
    editor->show();
    if (!QTest::qWaitForWindowExposed(editor.get()))
        return nullptr;
    return editor;
}

template <typename T> T *Control(const QWidget &window, const QString &name)
{
    return window.findChild<T *>(name);
}

// A tooltip's text as the tooltip shows it: Qt reads it as markup when it looks like markup.
inline QString ToolTipAsShown(const QString &tip)
{
    return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
}

inline QLineEdit *Field(const MenuEditor &editor, int row, RowField field)
{
    const int column = static_cast<int>(field) + 2; // Text2 .. Text6
    return Control<QLineEdit>(editor, QStringLiteral("Text%1_%2").arg(column).arg(row));
}

inline RowLabel *Label(const MenuEditor &editor, int row)
{
    return Control<RowLabel>(editor, QStringLiteral("Label2_%1").arg(row));
}

inline void ClickOption(const MenuEditor &editor, const char *group, int index)
{
    auto *option = Control<QRadioButton>(editor, QStringLiteral("%1_%2").arg(group).arg(index));
    // On the indicator: the click area of a radio button ends with its text.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

inline void ClickSide(const MenuEditor &editor, int index)
{
    ClickOption(editor, "Option1", index);
}

inline void ClickPattern(const MenuEditor &editor, int index)
{
    ClickOption(editor, "Option2", index);
}

inline void ClickButton(const MenuEditor &editor, const char *name)
{
    QTest::mouseClick(Control<QPushButton>(editor, name), Qt::LeftButton);
}

inline void ClickRowLabel(const MenuEditor &editor, int row)
{
    QTest::mouseClick(Label(editor, row), Qt::LeftButton);
}

inline QListWidget *FileListOf(const MenuEditor &editor)
{
    return Control<QListWidget>(editor, "File1");
}

inline QStringList ListedFiles(const MenuEditor &editor)
{
    QStringList names;
    const QListWidget *list = FileListOf(editor);
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

// Clicks the entry `name` in File1; false when it is not listed.
inline bool ClickFile(const MenuEditor &editor, const QString &name)
{
    QListWidget *list = FileListOf(editor);
    const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.first()).center());
    return true;
}

// Replaces the text of a field as a user would: select all, type.
inline void TypeInto(QLineEdit *field, const QString &text)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
}

// The text of the message box the editor shows, which is closed; empty when there is none.
inline QString TakeMessage(const MenuEditor &editor)
{
    // Long words are wrapped at zero-width spaces; the text read is the text shown.
    constexpr QChar kZeroWidthSpace(0x200B);
    const QList<QMessageBox *> boxes = editor.findChildren<QMessageBox *>();
    QString text;
    for (QMessageBox *box : boxes) {
        if (box->isVisible())
            text = box->text().remove(kZeroWidthSpace);
        delete box;
    }
    return text;
}

// The view pixel whose position the locator reads as the given screen units: the view spans
// the 640 x 480 units of the screen.
inline QPoint ViewPixel(const RectangleLocator &locator, int x, int y)
{
    const QRect area = locator.view()->rect();
    const auto pixel = [](int units, int pixels, int extent) {
        return static_cast<int>(std::ceil(units * double(pixels) / extent));
    };
    return area.topLeft() + QPoint(pixel(x, area.width(), 640), pixel(y, area.height(), 480));
}

// A press or release over the locator's view as the user makes it: through the window, so
// that it reaches whatever lies there.
inline void MouseInView(const RectangleLocator &locator, bool press, QPoint pixel,
                        Qt::MouseButton button = Qt::LeftButton)
{
    if (press)
        locator_test::Press(locator.view(), pixel, button);
    else
        locator_test::Release(locator.view(), pixel, button);
}

// One drag in the locator's view, from (left, top) to (left + width, top + height) units.
inline void Drag(const RectangleLocator &locator, int left, int top, int width, int height)
{
    locator_test::Drag(locator.view(), ViewPixel(locator, left, top),
                       ViewPixel(locator, left + width, top + height));
}

// A picture of the host screen: one colour, so that tests can tell two images apart.
inline bool WriteImage(const QString &path, QColor colour, const char *format,
                       QSize size = QSize(640, 480))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, format);
}

using locator_test::Activate;
using locator_test::ExampleCaptionBox;
using locator_test::WriteBytes;

inline QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// An editor that is the active window, as after a click on it; null when it does not become so.
inline std::unique_ptr<MenuEditor> OpenActiveEditor()
{
    auto editor = OpenEditor();
    if (!editor || !Activate(*editor))
        return nullptr;
    return editor;
}

// Clicks the row label, which opens the locator over the chosen picture; the locator once its
// window is active, null when it does not come up.
inline RectangleLocator *OpenLocatorOnRow(const MenuEditor &editor, int row)
{
    ClickRowLabel(editor, row);
    RectangleLocator *locator = editor.locator();
    if (!locator || !QTest::qWaitForWindowActive(locator))
        return nullptr;
    return locator;
}

// An editor in the working directory, which holds a picture of the screen, "screen.bmp", not
// chosen yet; null when that fails.
inline std::unique_ptr<MenuEditor> OpenBesidePicture(const WorkingDirectory &directory,
                                                     QColor colour = Qt::darkGreen)
{
    if (!WriteImage(directory.path("screen.bmp"), colour, "BMP"))
        return nullptr;
    return OpenEditor();
}

// An editor with `side` chosen and the picture `name` of the working directory picked in the
// file list; null when that fails.
inline std::unique_ptr<MenuEditor> OpenChoosingPicture(int side, const QString &name)
{
    auto editor = OpenEditor();
    if (!editor)
        return nullptr;
    ClickSide(*editor, side);
    if (!ClickFile(*editor, name) || !editor->model().pictureChosen())
        return nullptr;
    return editor;
}

// An editor in the working directory with `side` chosen and a picture of the screen picked
// in the file list; null when that fails.
inline std::unique_ptr<MenuEditor> OpenWithPicture(const WorkingDirectory &directory, int side)
{
    if (!WriteImage(directory.path("screen.bmp"), Qt::darkGreen, "BMP"))
        return nullptr;
    return OpenChoosingPicture(side, "screen.bmp");
}

// An editor in the working directory with `side` chosen (none when it is negative), and the
// picture of the screen picked as well when `picture` is true; null when that fails.
inline std::unique_ptr<MenuEditor> OpenOnSide(const WorkingDirectory &directory, int side,
                                              bool picture = false)
{
    if (picture)
        return OpenWithPicture(directory, side);
    auto editor = OpenEditor();
    if (editor && side >= 0)
        ClickSide(*editor, side);
    return editor;
}

// An editor in a working directory of its own with `side` and the picture of the screen
// chosen, and its locator open on `row`; the locator is null when any of that fails.
struct EditorWithLocator
{
    EditorWithLocator(int side, int row)
        : editor(OpenWithPicture(directory, side)),
          locator(editor ? OpenLocatorOnRow(*editor, row) : nullptr)
    {}

    WorkingDirectory directory;
    std::unique_ptr<MenuEditor> editor;
    RectangleLocator *locator;
};

} // namespace menumaker::ui::testing
