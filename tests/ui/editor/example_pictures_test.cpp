// The example selection screen in examples/ opens in the editor in each of its formats.

#include "editor_test_support.h"

#include <QTest>

using namespace menumaker::ui;
using namespace menumaker::ui::testing;

class ExamplePicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void opensInTheLocator_data();
    void opensInTheLocator();
};

void ExamplePicturesTest::opensInTheLocator_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pattern");
    QTest::newRow("bitmap") << "hangarg.bmp" << kBmp;
    QTest::newRow("JPEG") << "hangarg.jpg" << kJpg;
    QTest::newRow("GIF") << "hangarg.gif" << kGif;
}

void ExamplePicturesTest::opensInTheLocator()
{
    QFETCH(QString, name);
    QFETCH(int, pattern);

    WorkingDirectory directory;
    QVERIFY(QFile::copy(QStringLiteral(MENUMAKER_EXAMPLES_DIR "/") + name, directory.path(name)));
    auto editor = OpenEditor();
    QVERIFY(editor);
    ClickSide(*editor, kAxis);
    ClickPattern(*editor, pattern);
    QCOMPARE(ListedFiles(*editor), QStringList{name});
    QVERIFY(ClickFile(*editor, name));
    QCOMPARE(TakeMessage(*editor), QString());
    QVERIFY(editor->model().pictureChosen());
    QCOMPARE(editor->locator()->image().size(), QSize(640, 480));
    // The caption boxes are drawn at the places the example lists: "EXIT" at 460, 400.
    QVERIFY(editor->locator()->image().pixelColor(460, 400).lightness() > 100);
}

QTEST_MAIN(ExamplePicturesTest)
#include "example_pictures_test.moc"
