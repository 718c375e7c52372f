// The editor's messages wrap their text, long names without blanks too, inside a box no wider
// than the screen.

#include "drop_support.h"
#include "editor_test_support.h"
#include "qt_test_main.h"

#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace menumaker;
using namespace menumaker::ui;
using namespace menumaker::ui::testing;

// Drops a file that is no picture on the editor and measures the message box that names it. The
// data function supplies the file names and the test runs once for each: it writes the file, drops
// it, waits until the box is on the screen, and then checks the text, the box's width and the room
// its label has.
class EditorMessageTest : public QObject
{
    Q_OBJECT

private slots:
    void longTextsWrapInsideTheScreen_data();
    void longTextsWrapInsideTheScreen();
};

void EditorMessageTest::longTextsWrapInsideTheScreen_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("short name") << "notes.bmp";
    // With the extension this is 204 characters in one word, under the 255 that common file
    // systems allow for a name.
    QTest::newRow("long name without blanks") << QString(200, 'x') + ".bmp";
    QTest::newRow("long name with blanks") << QString("a very long name ").repeated(11) + ".bmp";
}

void EditorMessageTest::longTextsWrapInsideTheScreen()
{
    QFETCH(QString, fileName);

    WorkingDirectory directory;
    QVERIFY(WriteBytes(directory.path(fileName), "no picture"));
    auto editor = OpenEditor();
    QVERIFY(editor);
    QVERIFY(DropPath(editor.get(), directory.path(fileName)));

    auto *box = editor->findChild<QMessageBox *>();
    QVERIFY(box && box->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(box));
    // Break chances inside long words are invisible.
    QVERIFY(box->text().remove(QChar(0x200B)).contains(fileName));
    const QRect screen = box->screen()->availableGeometry();
    QVERIFY2(box->frameGeometry().width() <= screen.width(),
             qPrintable(QString("%1 > %2").arg(box->frameGeometry().width()).arg(screen.width())));
    // The whole text is drawn inside its label, and the label inside the box.
    auto *label = box->findChild<QLabel *>("qt_msgbox_label");
    QVERIFY(label);
    QVERIFY(box->rect().contains(QRect(label->mapTo(box, QPoint(0, 0)), label->size())));
    // Gives the height the text needs at the label's present width when lines may break anywhere;
    // a label lower than this would cut off the last lines.
    const QRect needed = label->fontMetrics().boundingRect(
        label->contentsRect(), Qt::TextWrapAnywhere | int(label->alignment()), box->text());
    QVERIFY2(
        needed.height() <= label->contentsRect().height(),
        qPrintable(QString("%1 > %2").arg(needed.height()).arg(label->contentsRect().height())));
}

MENUMAKER_QTEST_MAIN(EditorMessageTest)
#include "editor_message_test.moc"
