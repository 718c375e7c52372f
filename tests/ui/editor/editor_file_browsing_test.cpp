// Going through the file list with the arrow keys passes over files that are no pictures
// without a message box: the locator's file name says why, and the picture shown is always the
// highlighted file's. Only a try to measure on such a file brings up the reason.

#include "editor_test_support.h"
#include "qt_test_main.h"

#include <QApplication>
#include <QTest>

using namespace menumaker;
using namespace menumaker::ui;
using namespace menumaker::ui::testing;

class EditorFileBrowsingTest : public QObject
{
    Q_OBJECT

private slots:
    void arrowingOverAFileThatIsNoPicture_data();
    void arrowingOverAFileThatIsNoPicture();
    void undoInTheLocatorReachesTheFields();
};

void EditorFileBrowsingTest::arrowingOverAFileThatIsNoPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reasonPart");

    QByteArray menu("hangarg.pic\0", 12);
    menu += QByteArray(40, '\x01');
    QTest::newRow("menu file") << "hangarg.mnu" << menu << "";
    QTest::newRow("settings file")
        << "hangarg.txt" << QByteArray("Bf 109K\n 10\n 20\n 65\n 20\n") << "";
    QTest::newRow("source file") << "main.cpp" << QByteArray("int main() {}\n") << "";
    QTest::newRow("empty file") << "notes.gif" << QByteArray() << "empty";
    QTest::newRow("JPEG of thousands of scans")
        << "hangarg.jpg"
        << locator_test::ProgressiveJpeg(locator_test::PlainImage(Qt::gray, {4096, 4096}), 5000)
        << "5000 scans";
}

void EditorFileBrowsingTest::arrowingOverAFileThatIsNoPicture()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, reasonPart);

    // The list is sorted: the file stands between the two pictures.
    WorkingDirectory directory;
    QVERIFY(WriteImage(directory.path("a.bmp"), Qt::red, "BMP"));
    QVERIFY(WriteBytes(directory.path(name), content));
    QVERIFY(WriteImage(directory.path("z.bmp"), Qt::blue, "BMP"));
    auto editor = OpenOnSide(directory, kAxis);
    QVERIFY(editor);
    ClickPattern(*editor, kAll);
    QCOMPARE(ListedFiles(*editor), QStringList({"a.bmp", name, "z.bmp"}));
    QListWidget *list = FileListOf(*editor);
    QVERIFY(ClickFile(*editor, "a.bmp"));
    ClickRowLabel(*editor, 0);
    RectangleLocator *locator = editor->locator();
    QVERIFY(QTest::qWaitForWindowExposed(locator));
    auto *label = Control<QLabel>(*locator, "Label1");

    const auto verifyPassedOver = [&] {
        QCOMPARE(list->currentItem()->text(), name);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(TakeMessage(*editor), QString());
        QVERIFY2(label->text().startsWith(name + ": not an image (") &&
                     label->text().contains(reasonPart),
                 qPrintable(label->text()));
        QVERIFY(locator->image().isNull());
        QVERIFY(!editor->model().pictureChosen());
    };
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    verifyPassedOver();

    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentItem()->text(), QString("z.bmp"));
    QCOMPARE(label->text(), QString("z.bmp"));
    QCOMPARE(locator->image().pixelColor(1, 1), QColor(Qt::blue));
    QVERIFY(editor->model().pictureChosen());

    QTest::keyClick(list, Qt::Key_Up);
    verifyPassedOver();

    // A try to measure on it says why it cannot be, and shows no locator of another picture.
    locator->hide();
    ClickRowLabel(*editor, 1);
    QCOMPARE(editor->model().currentRow(), 1);
    QVERIFY(!locator->isVisible());
    const QString message = TakeMessage(*editor).remove(QChar(0x200B));
    // A file of no picture kind is said so in the program's words; a damaged picture with why.
    if (reasonPart.isEmpty())
        QCOMPARE(message, QString("\"%1\" is not a BMP, JPEG or GIF picture.").arg(name));
    else
        QVERIFY2(message.contains(name) && message.contains("not an image") &&
                     message.contains(reasonPart),
                 qPrintable(message));
}

void EditorFileBrowsingTest::undoInTheLocatorReachesTheFields()
{
    EditorWithLocator opened(kAxis, 2);
    QVERIFY(opened.locator);
    const auto &editor = opened.editor;
    RectangleLocator *locator = opened.locator;
    Drag(*locator, 100, 50, 160, 30);
    QTest::keyClick(locator, Qt::Key_Right);
    QCOMPARE(Field(*editor, 2, RowField::Left)->text(), QString(" 101"));

    QTest::keyClick(locator, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Field(*editor, 2, RowField::Left)->text(), QString(" 100"));
    QTest::keyClick(locator, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Field(*editor, 2, RowField::Left)->text(), QString());
    QVERIFY(locator->marker(2)->isHidden());

    QTest::keyClick(locator, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Field(*editor, 2, RowField::Width)->text(), QString(" 160"));
    QVERIFY(locator->marker(2)->isVisible());
}

MENUMAKER_QTEST_MAIN(EditorFileBrowsingTest)
#include "editor_file_browsing_test.moc"
