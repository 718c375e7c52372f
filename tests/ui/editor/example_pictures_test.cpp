// The example selection screen in examples/ opens in the editor in each of its formats.

#include "editor_test_support.h"
#include "qt_test_main.h"

#include <QRect>
#include <QTest>
#include <cstdlib>

using namespace menumaker::ui;
using namespace menumaker::ui::testing;

class ExamplePicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void opensInTheLocator_data();
    void opensInTheLocator();
    void keysAloneMeasureEveryRowAfterTheFirstDrag();
};

void ExamplePicturesTest::opensInTheLocator_data()
{
    // The names differ only in their suffix, and the pattern is the file-type option that lists
    // that suffix.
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
    // The copy has to be there before the option is clicked, because that click reads the folder.
    QVERIFY(QFile::copy(QStringLiteral(MENUMAKER_EXAMPLES_DIR "/") + name, directory.path(name)));
    auto editor = OpenEditor();
    QVERIFY(editor);
    ClickSide(*editor, kAxis);
    ClickPattern(*editor, pattern);
    // The folder holds this one file, so the list must be exactly its name.
    QCOMPARE(ListedFiles(*editor), QStringList{name});
    QVERIFY(ClickFile(*editor, name));
    QCOMPARE(TakeMessage(*editor), QString());
    QVERIFY(editor->model().pictureChosen());
    QCOMPARE(editor->locator()->image().size(), QSize(640, 480));
    // The caption boxes are drawn at the places the example lists: "EXIT" at 460, 400.
    QVERIFY(editor->locator()->image().pixelColor(460, 400).lightness() > 100);
}

namespace {

// One key click per count; a count of 0 sends nothing, so an axis that needs no move takes no
// special case.
void Press(QWidget *window, Qt::Key key, int times, Qt::KeyboardModifiers modifiers = {})
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(window, key, modifiers);
}

} // namespace

// Only row 0 is dragged. The presses for every later row are counted from the box of the row
// before, so the test holds only if Page Down hands the new row the previous rectangle and each
// press moves or resizes it by one pixel.
void ExamplePicturesTest::keysAloneMeasureEveryRowAfterTheFirstDrag()
{
    WorkingDirectory directory;
    QVERIFY(QFile::copy(QStringLiteral(MENUMAKER_EXAMPLES_DIR "/hangarg.bmp"),
                        directory.path("hangarg.bmp")));
    auto editor = OpenChoosingPicture(kAxis, "hangarg.bmp");
    QVERIFY(editor);
    RectangleLocator *locator = OpenLocatorOnRow(*editor, 0);
    QVERIFY(locator);
    const QRect first = ExampleCaptionBox(0);
    Drag(*locator, first.left(), first.top(), first.width(), first.height());

    for (int row = 1; row < 11; ++row) {
        QTest::keyClick(locator, Qt::Key_PageDown);
        // Checked before any arrow key, which would otherwise shift the rectangle of the wrong
        // row.
        QCOMPARE(editor->model().currentRow(), row);
        const QRect from = ExampleCaptionBox(row - 1);
        const QRect to = ExampleCaptionBox(row);
        // The sign of each difference picks the key and its size the number of presses: from left
        // 100 to left 250, x is 150 and Right is pressed 150 times.
        const QPoint move = to.topLeft() - from.topLeft();
        Press(locator, move.x() < 0 ? Qt::Key_Left : Qt::Key_Right, std::abs(move.x()));
        Press(locator, move.y() < 0 ? Qt::Key_Up : Qt::Key_Down, std::abs(move.y()));
        // Shift with an arrow changes the width: from 80 to 65 gives 15, so 15 times Shift+Left.
        // No key changes the height, so the boxes must share the height of the first drag.
        const int narrower = from.width() - to.width();
        Press(locator, narrower > 0 ? Qt::Key_Left : Qt::Key_Right, std::abs(narrower),
              Qt::ShiftModifier);
    }

    // A second pass after all rows are placed, so that keys meant for a later row cannot have
    // changed an earlier one unnoticed.
    for (int row = 0; row < 11; ++row) {
        const QRect box = ExampleCaptionBox(row);
        const auto text = [&](menumaker::RowField field) {
            return QString::fromStdString(editor->model().rowText(row, field));
        };
        // The fields hold a space before the number: a left edge of 460 reads " 460".
        QCOMPARE(text(menumaker::RowField::Left), QStringLiteral(" %1").arg(box.left()));
        QCOMPARE(text(menumaker::RowField::Top), QStringLiteral(" %1").arg(box.top()));
        QCOMPARE(text(menumaker::RowField::Width), QStringLiteral(" %1").arg(box.width()));
        QCOMPARE(text(menumaker::RowField::Height), QStringLiteral(" %1").arg(box.height()));
        QVERIFY(locator->marker(row)->isVisible());
        // Marker and picture share one coordinate system, so the same box serves for the marker's
        // geometry and for the pixel looked up below.
        QCOMPARE(locator->marker(row)->geometry(), box);
        // The box lies on the caption drawn in the picture: its corner is the light frame.
        QVERIFY2(
            locator->image().pixelColor(box.topLeft()).lightness() > 100,
            qPrintable(QStringLiteral("row %1 at %2, %3").arg(row).arg(box.left()).arg(box.top())));
    }
}

MENUMAKER_QTEST_MAIN(ExamplePicturesTest)
#include "example_pictures_test.moc"
