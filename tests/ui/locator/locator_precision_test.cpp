/*
 * Covers the ways to refine and inspect a rectangle besides dragging it: arrow keys that nudge the
 * current row, keys that step between active rows, markers that follow typed texts, the magnifier
 * shown during a drag, and the hints that name the keys. Key presses go to the locator window and
 * mouse events to its picture, and the outcome is read back from the model's row texts and the
 * marker widgets. The tests share the fixture that init opens on the Axis side, with row 0 current
 * until a test or a key changes it.
 */
#include "locator_test_support.h"
#include "model/editor_model.h"
#include "qt_test_main.h"
#include "ui/locator/locator_keys.h"
#include "ui/locator/magnifier.h"
#include "ui/locator/picture_view.h"
#include "ui/locator/rectangle_locator.h"

#include <QHelpEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <cstring>
#include <memory>

using menumaker::ui::LocatorKeys;
using menumaker::ui::LocatorKeysHelpText;
using menumaker::ui::LocatorMouseUses;
using menumaker::ui::Magnifier;
using namespace locator_test;

// Qt's metatype system has to know Side for it to serve as a column of test data and be read back
// by QFETCH. The macro has to stand at global scope.
Q_DECLARE_METATYPE(Side)

class LocatorPrecisionTest : public LocatorTest
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(openLocator(Side::Axis)); }
    void cleanup() { closeLocator(); }

    // A plain arrow moves the rectangle by 1, Shift changes its size instead, Ctrl makes the step
    // 10, and Ctrl with Shift changes the size by 10.
    void arrowKeysNudgeTheCurrentRow_data()
    {
        QTest::addColumn<RowTexts>("start");
        // Keys are stored as plain int and cast back to Qt::Key when sent, so the values below
        // need the int() around them.
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QRect>("rect");

        const RowTexts middle{" 100", " 50", " 160", " 30"};
        // Qt Test compares the type of a value with its column, and a bare Qt::ShiftModifier is an
        // enumerator rather than a KeyboardModifiers. These constants carry the flag type.
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        QTest::newRow("right moves")
            << middle << int(Qt::Key_Right) << none << QRect(101, 50, 160, 30);
        QTest::newRow("left moves")
            << middle << int(Qt::Key_Left) << none << QRect(99, 50, 160, 30);
        QTest::newRow("up moves") << middle << int(Qt::Key_Up) << none << QRect(100, 49, 160, 30);
        QTest::newRow("down moves")
            << middle << int(Qt::Key_Down) << none << QRect(100, 51, 160, 30);
        QTest::newRow("shift right widens")
            << middle << int(Qt::Key_Right) << shift << QRect(100, 50, 161, 30);
        QTest::newRow("shift left narrows")
            << middle << int(Qt::Key_Left) << shift << QRect(100, 50, 159, 30);
        QTest::newRow("shift down heightens")
            << middle << int(Qt::Key_Down) << shift << QRect(100, 50, 160, 31);
        QTest::newRow("shift up shortens")
            << middle << int(Qt::Key_Up) << shift << QRect(100, 50, 160, 29);
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        QTest::newRow("ctrl right moves by ten")
            << middle << int(Qt::Key_Right) << ctrl << QRect(110, 50, 160, 30);
        QTest::newRow("ctrl up moves by ten")
            << middle << int(Qt::Key_Up) << ctrl << QRect(100, 40, 160, 30);
        QTest::newRow("ctrl shift right widens by ten")
            << middle << int(Qt::Key_Right) << (ctrl | shift) << QRect(100, 50, 170, 30);
        QTest::newRow("ctrl shift up shortens by ten")
            << middle << int(Qt::Key_Up) << (ctrl | shift) << QRect(100, 50, 160, 20);
        // 4 - 10 would be -6; the left is held at 0 and the width stays 10, so the rectangle stops
        // at the edge and is not cut.
        QTest::newRow("ctrl left stops at the edge")
            << RowTexts{" 4", " 0", " 10", " 10"} << int(Qt::Key_Left) << ctrl
            << QRect(0, 0, 10, 10);

        QTest::newRow("left edge holds") << RowTexts{" 0", " 0", " 10", " 10"} << int(Qt::Key_Left)
                                         << none << QRect(0, 0, 10, 10);
        QTest::newRow("top edge holds")
            << RowTexts{" 0", " 0", " 10", " 10"} << int(Qt::Key_Up) << none << QRect(0, 0, 10, 10);
        // 480 + 160 = 640 already touches the right edge, so the move changes neither position nor
        // width.
        QTest::newRow("right edge holds") << RowTexts{" 480", " 5", " 160", " 10"}
                                          << int(Qt::Key_Right) << none << QRect(480, 5, 160, 10);
        QTest::newRow("bottom edge holds") << RowTexts{" 5", " 450", " 10", " 30"}
                                           << int(Qt::Key_Down) << none << QRect(5, 450, 10, 30);
        // 600 + 40 = 640 leaves no room to widen, and the left does not give way to make some.
        QTest::newRow("no wider than the screen")
            << RowTexts{" 600", " 5", " 40", " 10"} << int(Qt::Key_Right) << shift
            << QRect(600, 5, 40, 10);
        QTest::newRow("no taller than the screen")
            << RowTexts{" 5", " 470", " 40", " 10"} << int(Qt::Key_Down) << shift
            << QRect(5, 470, 40, 10);
        QTest::newRow("never narrower than nothing")
            << RowTexts{" 5", " 5", " 0", " 0"} << int(Qt::Key_Left) << shift << QRect(5, 5, 0, 0);
        // "&H10" is hexadecimal 16, "1E1" is 10 and becomes 11 with the step down, " 12.5" comes
        // out as 12, and "7 px" gives its leading number.
        QTest::newRow("texts read as the menu file reads them")
            << RowTexts{"&H10", "1E1", " 12.5", "7 px"} << int(Qt::Key_Down) << none
            << QRect(16, 11, 12, 7);
        // The texts are held to the screen before the step is added: -5 becomes 0 and then 1.
        // Adding first would give -4 and end at 0.
        QTest::newRow("typed negative texts held to the screen")
            << RowTexts{"-5", "-7", " 20", " 20"} << int(Qt::Key_Right) << none
            << QRect(1, 0, 20, 20);
    }
    void arrowKeysNudgeTheCurrentRow()
    {
        QFETCH(RowTexts, start);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QRect, rect);
        const int row = 3;
        model_->setCurrentRow(row);
        setTexts(row, start);

        QTest::keyClick(locator_.get(), Qt::Key(key), modifiers);

        // All four texts are rewritten as plain numbers, including those the key did not change,
        // so a typed "&H10" does not survive a nudge.
        QCOMPARE(texts(row), SignTexts(rect));
        QLabel *marker = locator_->marker(row);
        QVERIFY(marker->isVisible());
        QCOMPARE(marker->geometry(), rect);
        // The caption the model holds for row 3 on the Axis side, which init selected.
        QCOMPARE(marker->text(), QString("FW 190D"));
        QCOMPARE(texts(0), RowTexts({"", "", "", ""}));
    }

    void anArrowBeforeAnyRectangleWritesNothingAndSaysWhy_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("right") << int(Qt::Key_Right) << Qt::KeyboardModifiers();
        QTest::newRow("ctrl down")
            << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("shift right")
            << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("ctrl shift down")
            << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier);
    }
    void anArrowBeforeAnyRectangleWritesNothingAndSaysWhy()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        auto *line = locator_->findChild<QLabel *>("KeyHint");
        QVERIFY(line);
        // The hint line doubles as the place for the message, so its usual text is kept here to
        // check that it comes back.
        const QString keys = line->text();

        QTest::keyClick(locator_.get(), Qt::Key(key), modifiers);

        QCOMPARE(texts(0), RowTexts({"", "", "", ""}));
        QVERIFY(locator_->marker(0)->isHidden());
        // A refused arrow must not leave an empty step behind for undo to walk through.
        QVERIFY(!history_->canUndo());
        QVERIFY2(line->text().contains("No rectangle yet"), qPrintable(line->text()));

        // Once a rectangle is placed, the keys work from it and the line names them again.
        Drag(locator_->view(), {100, 50}, {260, 80});
        QCOMPARE(line->text(), keys);
        QTest::keyClick(locator_.get(), Qt::Key(key), modifiers);
        // The data rows move or resize in different ways, so this asks just for a change from the
        // dragged rectangle. The exact steps are checked in arrowKeysNudgeTheCurrentRow.
        QVERIFY(texts(0) != SignTexts(QRect(100, 50, 160, 30)));
    }

    void nudgingFollowsADrag()
    {
        Drag(locator_->view(), {100, 50}, {260, 80});
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(locator_.get(), Qt::Key_Left);
        QTest::keyClick(locator_.get(), Qt::Key_Up, Qt::ShiftModifier);

        // Three steps left take 100 to 97, and Shift with Up takes the height from 30 to 29.
        QCOMPARE(texts(0), RowTexts({" 97", " 50", " 160", " 29"}));
        QCOMPARE(locator_->marker(0)->geometry(), QRect(97, 50, 160, 29));
    }

    void keysStepThroughActiveRows_data()
    {
        QTest::addColumn<Side>("side");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("to");

        const Qt::KeyboardModifiers none = Qt::NoModifier;
        QTest::newRow("page down") << Side::Axis << 2 << int(Qt::Key_PageDown) << none << 3;
        QTest::newRow("page up") << Side::Axis << 2 << int(Qt::Key_PageUp) << none << 1;
        QTest::newRow("tab") << Side::Axis << 7 << int(Qt::Key_Tab) << none << 8;
        // Shift+Tab can reach a widget as Key_Tab with Shift held or as Key_Backtab, so both forms
        // have to step back.
        QTest::newRow("shift tab")
            << Side::Axis << 7 << int(Qt::Key_Tab) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 6;
        QTest::newRow("back tab") << Side::Axis << 7 << int(Qt::Key_Backtab)
                                  << Qt::KeyboardModifiers(Qt::ShiftModifier) << 6;
        // Rows 6 and 7 are inactive for this side, so the step from 5 lands on 8.
        QTest::newRow("over inactive rows") << Side::Usa << 5 << int(Qt::Key_PageDown) << none << 8;
        QTest::newRow("back over inactive rows")
            << Side::Britain << 8 << int(Qt::Key_PageUp) << none << 5;
        // Row 10 is the last one, and stepping wraps round in both directions.
        QTest::newRow("after the last row comes the first")
            << Side::Usa << 10 << int(Qt::Key_Tab) << none << 0;
        QTest::newRow("before the first row comes the last")
            << Side::Axis << 0 << int(Qt::Key_PageUp) << none << 10;
    }
    void keysStepThroughActiveRows()
    {
        QFETCH(Side, side);
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, to);
        // The side is chosen first and the row after it, so that from is the last word on where
        // the step begins.
        model_->SelectSide(side);
        model_->setCurrentRow(from);
        // The caption is edited in the row the key will reach, while another row is current. The
        // title can match only if it is taken from the model's caption at that step and not from a
        // stock name.
        model_->setRowText(to, RowField::Caption, "Edited caption");

        QTest::keyClick(locator_.get(), Qt::Key(key), modifiers);

        QCOMPARE(model_->currentRow(), to);
        QCOMPARE(locator_->windowTitle(),
                 QString("Edited caption:  Click and drag!  Right click when done"));
    }

    void aDragAfterSteppingMeasuresTheNewRow()
    {
        QTest::keyClick(locator_.get(), Qt::Key_PageDown);
        Drag(locator_->view(), {10, 10}, {40, 30});
        QCOMPARE(texts(1), RowTexts({" 10", " 10", " 30", " 20"}));
        QCOMPARE(locator_->marker(1)->text(), QString("Bf 109G"));
        QCOMPARE(texts(0), RowTexts({"", "", "", ""}));
    }

    void shownMarkersFollowTheirRowTexts_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("rect");
        // Each data row changes a single field of the rectangle 100, 50, 160, 30 that the test
        // drags first; the other three numbers must stay.
        QTest::newRow("left") << int(RowField::Left) << " 200" << QRect(200, 50, 160, 30);
        QTest::newRow("top") << int(RowField::Top) << "70" << QRect(100, 70, 160, 30);
        QTest::newRow("width in hexadecimal")
            << int(RowField::Width) << "&H20" << QRect(100, 50, 32, 30);
        QTest::newRow("height rounded")
            << int(RowField::Height) << " 40.6" << QRect(100, 50, 160, 41);
        // A negative size is shown as 0, not as a rectangle reaching to the left.
        QTest::newRow("negative width") << int(RowField::Width) << "-20" << QRect(100, 50, 0, 30);
        // The left is held to 640, the picture's right edge, which leaves a width of 0.
        QTest::newRow("beyond the screen")
            << int(RowField::Left) << " 900" << QRect(640, 50, 0, 30);
        // Text without a number reads as 0, so the marker goes to the top and does not disappear.
        QTest::newRow("not a number") << int(RowField::Top) << "abc" << QRect(100, 0, 160, 30);
    }
    void shownMarkersFollowTheirRowTexts()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QRect, rect);
        Drag(locator_->view(), {100, 50}, {260, 80});
        // With another row current, the marker of row 0 has to follow its texts all the same.
        model_->setCurrentRow(5);

        model_->setRowText(0, RowField(field), text.toStdString());

        QVERIFY(locator_->marker(0)->isVisible());
        QCOMPARE(locator_->marker(0)->geometry(), rect);
        // Numbers are held and rounded for the marker alone; the model keeps the text as it was
        // typed.
        QCOMPARE(QString::fromStdString(model_->rowText(0, RowField(field))), text);
    }

    void markersFollowTypedRectanglesAndAClickHidesOneUntilItMoves()
    {
        // No drag is needed and row 2 is not current: filling in the texts is enough to show its
        // marker.
        setTexts(2, {" 10", " 20", " 30", " 40"});
        QVERIFY(locator_->marker(2)->isVisible());
        QCOMPARE(locator_->marker(2)->geometry(), QRect(10, 20, 30, 40));
        QCOMPARE(locator_->marker(2)->text(), QString("FW 190A"));
        setTexts(2, {"", "", "", ""});
        QVERIFY(locator_->marker(2)->isHidden());

        Drag(locator_->view(), {100, 50}, {260, 80});
        Click(locator_->view(), {150, 60});
        QVERIFY(locator_->marker(0)->isHidden());
        // A marker hidden by a click stays hidden when its caption changes, but it takes the new
        // caption, as the last check shows once it is back.
        model_->setRowText(0, RowField::Caption, "Bf 109K-4");
        QVERIFY(locator_->marker(0)->isHidden());
        // A change to the rectangle itself is what brings the marker back.
        model_->setRowText(0, RowField::Left, " 5");
        QVERIFY(locator_->marker(0)->isVisible());
        QCOMPARE(locator_->marker(0)->geometry(), QRect(5, 50, 160, 30));
        QCOMPARE(locator_->marker(0)->text(), QString("Bf 109K-4"));
    }

    void magnifierShowsThePixelsAroundTheCursor_data()
    {
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QPoint>("pixel");
        QTest::newRow("middle") << QPoint(320, 210) << QPoint(320, 210);
        QTest::newRow("near the top-left corner") << QPoint(2, 3) << QPoint(2, 3);
        QTest::newRow("near the bottom-right corner") << QPoint(637, 478) << QPoint(637, 478);
        // Past the bottom right, the magnifier centres on the nearest pixel of the picture, 639,
        // 479.
        QTest::newRow("beyond the picture") << QPoint(700, 520) << QPoint(639, 479);
    }
    void magnifierShowsThePixelsAroundTheCursor()
    {
        QFETCH(QPoint, cursor);
        QFETCH(QPoint, pixel);
        QTemporaryDir dir;
        // PNG keeps colours exactly, so pixels read from the magnifier can be compared with the
        // image in memory.
        const QImage image = PatternImage(640, 480);
        QVERIFY(image.save(dir.filePath("screen.png")));
        QCOMPARE(ShowImageFile(*locator_, dir.filePath("screen.png")), QString());
        auto *magnifier = locator_->view()->findChild<Magnifier *>("magnifier");
        QVERIFY(magnifier);
        QVERIFY(!magnifier->isVisible());

        Press(locator_->view(), {300, 200});
        DragTo(locator_->view(), cursor);

        QVERIFY(magnifier->isVisible());
        // The magnifier must not cover the very pixel it enlarges, and the next check keeps it
        // inside the picture as well.
        QVERIFY(!magnifier->geometry().contains(pixel));
        QVERIFY(locator_->view()->rect().contains(magnifier->geometry()));
        const QImage shown = magnifier->grab().toImage();
        // Cells that fall outside the picture show the widget's background. With the cursor at 2,
        // 3 the step -7, -7 asks for pixel -5, -4, which does not exist.
        const QColor empty = magnifier->palette().window().color();
        for (const QPoint step : {QPoint(0, 0), QPoint(1, 0), QPoint(0, -1), QPoint(-7, -7),
                                  QPoint(7, 7), QPoint(-3, 5)}) {
            const QPoint source = pixel + step;
            const QColor expected =
                image.rect().contains(source) ? image.pixelColor(source) : empty;
            // The centre of a cell is sampled because the middle cell has an outline along its
            // edge.
            QCOMPARE(shown.pixelColor(Magnifier::cellRect(step.x(), step.y()).center()), expected);
        }
        const QRect outlined = Magnifier::cellRect(0, 0);
        // The outline is a black line with a white one just inside it, so that it stands out on
        // dark and light pixels alike.
        QCOMPARE(shown.pixelColor(outlined.topLeft()), QColor(Qt::black));
        QCOMPARE(shown.pixelColor(outlined.topLeft() + QPoint(1, 1)), QColor(Qt::white));

        Release(locator_->view(), cursor);
        QVERIFY(!magnifier->isVisible());
    }

    void keysAreHintedWhereTheyCoverNothing_data()
    {
        QTest::addColumn<bool>("overMarker");
        QTest::newRow("over the picture") << false;
        QTest::newRow("over a marker") << true;
    }
    void keysAreHintedWhereTheyCoverNothing()
    {
        QFETCH(bool, overMarker);
        Drag(locator_->view(), {100, 50}, {260, 80});
        // The two branches are sibling widget classes with no common pointer type of their own, so
        // both are cast to QWidget.
        QWidget *target = overMarker ? static_cast<QWidget *>(locator_->marker(0))
                                     : static_cast<QWidget *>(locator_->view());
        const QPoint where(10, 10);

        // The tooltip event is sent directly rather than waiting for the pointer to rest. Its
        // position is in the target's own coordinates: over the marker, 10, 10 is picture pixel
        // 110, 60.
        QHelpEvent help(QEvent::ToolTip, where, target->mapToGlobal(where));
        QApplication::sendEvent(target, &help);
        QVERIFY(!QToolTip::isVisible());

        // The next press where the pointer rests still reaches the picture or the marker.
        model_->setCurrentRow(1);
        Click(target, where);
        if (overMarker) {
            QVERIFY(locator_->marker(0)->isHidden());
        } else {
            // A click on empty background measures nothing.
            QCOMPARE(locator_->dragCorner(), where);
            QCOMPARE(texts(1), RowTexts({"", "", "", ""}));
        }

        auto *hint = locator_->findChild<QLabel *>("KeyHint");
        auto *fileName = locator_->findChild<QLabel *>("Label1");
        QVERIFY(hint && fileName);
        QVERIFY(hint->isVisible());
        for (const char *key : {"Arrows", "Shift+arrows", "Tab", "Esc", "Ctrl+Z"})
            QVERIFY2(hint->text().contains(key), key);
        // The hint's geometry is checked in the locator's coordinates, so the view's corner is
        // mapped there before the two are compared.
        const QRect picture(locator_->view()->mapTo(locator_.get(), QPoint(0, 0)),
                            locator_->view()->size());
        QVERIFY(!hint->geometry().intersects(picture));
        QVERIFY(!hint->geometry().intersects(fileName->geometry()));
        QVERIFY(locator_->rect().contains(hint->geometry()));
    }

    void helpNamesEveryKey()
    {
        // Each line names keys or a use of the mouse, and what they do.
        const QStringList lines = LocatorKeysHelpText().split('\n');
        // One line for each key entry and one for each mouse use. A line belonging to neither
        // list, or an entry left out of the text, breaks the sum.
        QCOMPARE(lines.size(), qsizetype(LocatorKeys().size() + LocatorMouseUses().size()));
        for (const QString &line : lines) {
            // Requires some text before the colon and some after the space that follows it.
            const qsizetype colon = line.indexOf(": ");
            QVERIFY2(colon > 0 && line.size() > colon + 2, qPrintable(line));
        }
        // QStringList matches a regular expression against the whole of each string, so a line
        // must begin with this use and go on to describe it.
        for (const char *use : {"Drag", "Click a caption", "Click a marker", "Right click"})
            QVERIFY2(lines.contains(QRegularExpression(QString("%1: .+").arg(use))), use);
    }
};

MENUMAKER_QTEST_MAIN(LocatorPrecisionTest)
#include "locator_precision_test.moc"
