// "Exit" and the title-bar close end the program at once and take the locator with them
// when the files hold the table as it is.

#include "editor_test_support.h"
#include "qt_test_main.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

using namespace menumaker::ui;
using namespace menumaker::ui::testing;

class EditorExitTest : public QObject
{
    Q_OBJECT

private slots:
    void endsTheProgram_data();
    void endsTheProgram();
};

void EditorExitTest::endsTheProgram_data()
{
    QTest::addColumn<bool>("byExitButton");
    QTest::addColumn<bool>("locatorShown");

    QTest::newRow("Exit, locator open") << true << true;
    QTest::newRow("Exit, no locator") << true << false;
    QTest::newRow("title-bar close, locator open") << false << true;
    QTest::newRow("title-bar close, no locator") << false << false;
}

void EditorExitTest::endsTheProgram()
{
    QFETCH(bool, byExitButton);
    QFETCH(bool, locatorShown);

    WorkingDirectory directory;
    auto editor = OpenBesidePicture(directory, Qt::darkGray);
    QVERIFY(editor);
    if (locatorShown) {
        ClickSide(*editor, kAxis);
        ClickButton(*editor, "Command1");
        QVERIFY(ClickFile(*editor, "screen.bmp"));
        ClickRowLabel(*editor, 0);
        QVERIFY(editor->locator()->isVisible());
    }

    // The command runs inside the program's event loop, which it has to end.
    QTimer::singleShot(0, editor.get(), [&] {
        if (byExitButton)
            ClickButton(*editor, "Command2");
        else
            editor->close();
    });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!editor->isVisible());
    if (locatorShown)
        QVERIFY(!editor->locator()->isVisible());
}

MENUMAKER_QTEST_MAIN(EditorExitTest)
#include "editor_exit_test.moc"
