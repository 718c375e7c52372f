// Until a picture is chosen in the list, a row label opens no locator: it says what to do
// first, on the line under the table, and finding the captions waits for
// the picture too, in both windows alike.

#include "editor_test_support.h"
#include "formats/menu_file.h"
#include "qt_test_main.h"

#include <QAction>
#include <QLabel>
#include <QTest>

using namespace menumaker;
using namespace menumaker::ui;
using namespace menumaker::ui::testing;

namespace {

const QString kHint =
    QStringLiteral("Choose the screenshot in the list first (.BMP, .JPG, .GIF or All)");

QByteArray UsaMenuFile()
{
    EditorModel model;
    model.SelectSide(Side::Usa);
    model.setRowRect(0, {10, 20, 100, 25});
    const std::string bytes = BuildMenuFile(model.table()).value();
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace

class EditorChooseFirstTest : public QObject
{
    Q_OBJECT

private slots:
    void rowLabelSaysWhatToDoFirst_data();
    void rowLabelSaysWhatToDoFirst();
};

void EditorChooseFirstTest::rowLabelSaysWhatToDoFirst_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("at start") << "start";
    QTest::newRow("after a side change") << "side";
    QTest::newRow("after Open Menu File") << "menu file";
}

void EditorChooseFirstTest::rowLabelSaysWhatToDoFirst()
{
    QFETCH(QString, before);
    WorkingDirectory directory;
    QVERIFY(WriteImage(directory.path("screen.bmp"), Qt::darkGray, "BMP"));
    QVERIFY(WriteBytes(directory.path("hangara.mnu"), UsaMenuFile()));
    auto editor = OpenEditor();
    QVERIFY(editor);
    auto *find = editor->findChild<QAction *>("FindCaptionsAction");
    auto *line = editor->findChild<QLabel *>("WorkingFolder");
    QVERIFY(find && line);
    const QString folder = line->text();
    ClickSide(*editor, kAxis);
    if (before != "start") {
        // The picture chosen first stays in the locator, but it is the other side's.
        ClickPattern(*editor, kBmp);
        QVERIFY(ClickFile(*editor, "screen.bmp"));
        QVERIFY(find->isEnabled());
        if (before == "side")
            ClickSide(*editor, kUsa);
        else
            QVERIFY(editor->openMenuFile("hangara.mnu"));
    }

    ClickRowLabel(*editor, 1);

    RectangleLocator *locator = editor->locator();
    QVERIFY(locator);
    QVERIFY(!locator->isVisible());
    QCOMPARE(TakeMessage(*editor), QString());
    QCOMPARE(line->accessibleDescription(), kHint);
    QVERIFY2(line->text().startsWith("Choose the screenshot"), qPrintable(line->text()));
    QVERIFY(!find->isEnabled());
    // F in the locator agrees with the editor's command, and says the same.
    locator->show();
    QVERIFY(QTest::qWaitForWindowExposed(locator));
    QTest::keyClick(locator, Qt::Key_F);
    QVERIFY(!locator->isFindingCaptions());
    QCOMPARE(locator->findChild<QLabel *>("KeyHint")->text(), kHint);
    locator->hide();

    // Once the picture is chosen, the label opens the locator and the hints are gone.
    ClickPattern(*editor, kBmp);
    QVERIFY(ClickFile(*editor, "screen.bmp"));
    QVERIFY(find->isEnabled());
    QCOMPARE(line->text(), folder);
    QVERIFY(locator->findChild<QLabel *>("KeyHint")->text().contains("F: find all"));
    ClickRowLabel(*editor, 1);
    QVERIFY(locator->isVisible());
}

MENUMAKER_QTEST_MAIN(EditorChooseFirstTest)
#include "editor_choose_first_test.moc"
