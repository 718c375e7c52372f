// The editor window's events one by one: row labels, the file list, the side options, the
// commands and what they refuse, and how the fields follow the model.

#include "editor_test_support.h"
#include "qt_test_main.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>

using namespace menumaker;
using namespace menumaker::ui;
using namespace menumaker::ui::testing;

namespace {
// The locator's window title is the row's caption with this text put straight after it, so the
// spacing matters: two spaces follow the colon and the first exclamation mark. An empty caption
// leaves a title that begins with the colon.
const QString kSuffix = ":  Click and drag!  Right click when done";
}

// Qt Test runs the private slots in the order of declaration. A slot whose name ends in _data
// fills a table first, and the slot of the same name without the ending then runs once for each
// row of it. The class has no data members: each test opens its own editor, so nothing passes from
// one test or table row to the next.
class MenuEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void startsEmpty();

    void rowLabelWithoutPicture_data();
    void rowLabelWithoutPicture();
    void editedCaptionInTitle_data();
    void editedCaptionInTitle();
    void currentRowIsHighlighted_data();
    void currentRowIsHighlighted();

    void locatorStepsThroughTheRows_data();
    void locatorStepsThroughTheRows();

    void sideOptionRunsSelectSideEachClick();
    void rowsSixAndSevenFollowTheSide_data();
    void rowsSixAndSevenFollowTheSide();
    void commandsWaitForASide_data();
    void commandsWaitForASide();

    void keyboardAndRepeatedClickChooseAFile();
    void markersStayWhenTheImageChanges();
    void rightButtonBringsEditorForward();
    void brokenImage_data();
    void brokenImage();

    void refusedValue_data();
    void refusedValue();
    void loadSettingsFailure_data();
    void loadSettingsFailure();

    void fieldsAndModelAgree_data();
    void fieldsAndModelAgree();
    void fieldsTakeWhatTheMenuFileHolds_data();
    void fieldsTakeWhatTheMenuFileHolds();
    void accessibleNames_data();
    void accessibleNames();
    void tabFollowsTheRows_data();
    void tabFollowsTheRows();
};

void MenuEditorTest::startsEmpty()
{
    // Declared before the editor, so it is destroyed after it; the tests that open an editor
    // beside a directory keep this order.
    WorkingDirectory directory;
    auto editor = OpenEditor();
    QVERIFY(editor);
    QCOMPARE(editor->windowTitle(), QString("Aircraft Selection Screen Menu Maker"));
    QVERIFY(editor->windowFlags().testFlag(Qt::Tool));
    QVERIFY(!editor->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!editor->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // The client area; the menu bar lies above it and the working folder below, in the frame.
    const QWidget *client = Control<QWidget>(*editor, "ClientArea");
#ifndef Q_OS_WIN
    // The size at the tests' font; under Wine its letters are drawn wider, and the layout
    // grows to hold them (the editor's layout test checks the proportions everywhere).
    QCOMPARE(client->size(), QSize(425, 434));
#endif
    // The client area must begin exactly below the menu bar: no offset to the right, and down by
    // the height of the bar.
    QCOMPARE(client->mapTo(editor.get(), QPoint(0, 0)),
             QPoint(0, editor->findChild<QMenuBar *>()->height()));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(editor->minimumSize(), editor->maximumSize());
    for (int i = 0; i < 3; ++i)
        QVERIFY(!Control<QRadioButton>(*editor, QString("Option1_%1").arg(i))->isChecked());
    for (int row = 0; row < EditorModel::kRowCount; ++row) {
        QVERIFY(Label(*editor, row)->isVisible());
        QCOMPARE(Label(*editor, row)->text(), QString());
        for (RowField field : kRowFields) {
            QVERIFY(Field(*editor, row, field)->isVisible());
            QCOMPARE(Field(*editor, row, field)->text(), QString());
        }
    }
    // The label is hidden, but its text holds the number of the current row, and other tests read
    // it there.
    QVERIFY(!Control<QLabel>(*editor, "PlaneRow")->isVisible());
    // There is no locator until something calls for it. In the tests below it exists once a file
    // or a row label has been clicked.
    QCOMPARE(editor->locator(), nullptr);
}

// The side is clicked after the image, because choosing a side clears the choice of picture. That
// gives two ways to have no picture chosen: no file was ever clicked, or a later side click undid
// the choice.
void MenuEditorTest::rowLabelWithoutPicture_data()
{
    QTest::addColumn<int>("side"); // -1: none
    QTest::addColumn<bool>("imageBeforeSide");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("caption");

    // Without a side the row has no caption, so the expected title is the suffix alone.
    QTest::newRow("right after start") << -1 << false << 4 << "";
    QTest::newRow("Axis, no image yet") << kAxis << false << 2 << "FW 190A";
    // Rows 8 and 9 carry the names of the other two sides, so on Britain the caption of row 9 is
    // USA; row 10 is the exit row.
    QTest::newRow("image, then a side") << kBritain << true << 9 << "USA";
    QTest::newRow("image, then Axis") << kAxis << true << 10 << "EXIT";
    QTest::newRow("empty row on USA") << kUsa << true << 7 << "";
}

void MenuEditorTest::rowLabelWithoutPicture()
{
    QFETCH(int, side);
    QFETCH(bool, imageBeforeSide);
    QFETCH(int, row);
    QFETCH(QString, caption);

    WorkingDirectory directory;
    auto editor = OpenBesidePicture(directory);
    QVERIFY(editor);
    if (imageBeforeSide) {
        QVERIFY(ClickFile(*editor, "screen.bmp"));
        QVERIFY(editor->model().pictureChosen());
    }
    if (side >= 0)
        ClickSide(*editor, side);
    // Holds for every row of the table, and is the condition under which the label click below
    // must not show the locator.
    QVERIFY(!editor->model().pictureChosen());

    // Without a chosen picture the click still makes the locator, sets its title and moves the
    // current row; only the showing of the window is held back.
    ClickRowLabel(*editor, row);
    RectangleLocator *locator = editor->locator();
    QVERIFY(locator);
    QVERIFY(!locator->isVisible());
    QCOMPARE(locator->windowTitle(), caption + kSuffix);
    QCOMPARE(Control<QLabel>(*editor, "PlaneRow")->text(), QString::number(row));
    QCOMPARE(editor->model().currentRow(), row);
    // A side change clears the choice, not the picture.
    QCOMPARE(locator->image().isNull(), !imageBeforeSide);

    // Clicking the image again makes the next label click open the locator.
    QVERIFY(ClickFile(*editor, "screen.bmp"));
    // The pointer taken earlier is used again, so the editor must keep the same locator rather
    // than make a new one. In the first table row this also shows that a picture is enough and no
    // side is needed.
    ClickRowLabel(*editor, row);
    QVERIFY(locator->isVisible());
}

void MenuEditorTest::editedCaptionInTitle_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");

    QTest::newRow("aircraft row") << 0 << "Bf 109K-4";
    QTest::newRow("other side row") << 9 << "United States";
    QTest::newRow("exit row emptied") << 10 << "";
    // The blanks at both ends must reach the model and the title untrimmed.
    QTest::newRow("hidden row's neighbour") << 5 << "  Me 262A  ";
}

// A typed caption goes to the model and from there into the locator's title, while the label
// beside the row keeps the text the side gave it. The label is read before typing so that it can
// be compared afterwards.
void MenuEditorTest::editedCaptionInTitle()
{
    QFETCH(int, row);
    QFETCH(QString, typed);

    WorkingDirectory directory;
    auto editor = OpenWithPicture(directory, kAxis);
    QVERIFY(editor);
    const QString label = Label(*editor, row)->text();

    TypeInto(Field(*editor, row, RowField::Caption), typed);
    QCOMPARE(QString::fromStdString(editor->model().rowText(row, RowField::Caption)), typed);
    ClickRowLabel(*editor, row);
    QCOMPARE(editor->locator()->windowTitle(), typed + kSuffix);
    QVERIFY(editor->locator()->isVisible());
    QCOMPARE(Label(*editor, row)->text(), label);
}

void MenuEditorTest::currentRowIsHighlighted_data()
{
    QTest::addColumn<QList<int>>("clickedRows");

    QTest::newRow("one row") << QList<int>{3};
    QTest::newRow("one after the other") << QList<int>{0, 7, 10};
    // A second click on the current row must leave it highlighted, not switch the highlight off.
    QTest::newRow("the same twice") << QList<int>{8, 8};
}

void MenuEditorTest::currentRowIsHighlighted()
{
    QFETCH(QList<int>, clickedRows);

    WorkingDirectory directory;
    auto editor = OpenOnSide(directory, kAxis);
    QVERIFY(editor);
    for (int clicked : clickedRows) {
        ClickRowLabel(*editor, clicked);
        // All rows are checked after each click, so a highlight left behind on the row clicked
        // before would fail too.
        for (int row = 0; row < EditorModel::kRowCount; ++row)
            QCOMPARE(Label(*editor, row)->isCurrent(), row == clicked);
    }

    // Whoever changes the current row, the highlight follows.
    editor->model().setCurrentRow(5);
    // Row 5 is in none of the lists above, so the row clicked last has to lose its highlight here.
    QVERIFY(Label(*editor, 5)->isCurrent());
    QVERIFY(!Label(*editor, clickedRows.last())->isCurrent());
    QCOMPARE(Control<QLabel>(*editor, "PlaneRow")->text(), QString("5"));
}

void MenuEditorTest::locatorStepsThroughTheRows_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("fromRow");
    // The key is kept as an int because a value streamed into a table row must have exactly the
    // type of its column; the test casts it back. The RowField columns further down are handled
    // the same way.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("toRow");

    QTest::newRow("Page Down on Axis") << kAxis << 6 << int(Qt::Key_PageDown) << 7;
    // Rows 6 and 7 have no visible fields on USA, so the step from row 5 goes to row 8. On Axis,
    // in the row above, 6 is followed by 7 as usual.
    QTest::newRow("Page Down past the hidden rows") << kUsa << 5 << int(Qt::Key_PageDown) << 8;
    QTest::newRow("Page Up") << kBritain << 9 << int(Qt::Key_PageUp) << 8;
}

void MenuEditorTest::locatorStepsThroughTheRows()
{
    QFETCH(int, side);
    QFETCH(int, fromRow);
    QFETCH(int, key);
    QFETCH(int, toRow);

    EditorWithLocator opened(side, fromRow);
    QVERIFY(opened.locator);
    const auto &editor = opened.editor;
    RectangleLocator *locator = opened.locator;

    // The key goes to the locator, yet the editor's row number and highlight must change with it,
    // and the title must take the caption of the new row.
    QTest::keyClick(locator, static_cast<Qt::Key>(key));
    QCOMPARE(Control<QLabel>(*editor, "PlaneRow")->text(), QString::number(toRow));
    QVERIFY(Label(*editor, toRow)->isCurrent());
    QVERIFY(!Label(*editor, fromRow)->isCurrent());
    QCOMPARE(locator->windowTitle(), Field(*editor, toRow, RowField::Caption)->text() + kSuffix);
}

// The click lands on an option that is already checked. Such a click emits clicked but not
// toggled, so the side must be applied on the click itself for the captions and the picture name
// to return to the side's own.
void MenuEditorTest::sideOptionRunsSelectSideEachClick()
{
    WorkingDirectory directory;
    auto editor = OpenOnSide(directory, kAxis);
    QVERIFY(editor);
    TypeInto(Field(*editor, 1, RowField::Caption), "Gustav");
    TypeInto(Field(*editor, 1, RowField::Width), "77");
    TypeInto(Control<QLineEdit>(*editor, "Text1"), "other.pic");

    ClickSide(*editor, kAxis);
    QVERIFY(Control<QRadioButton>(*editor, "Option1_2")->isChecked());
    QCOMPARE(Field(*editor, 1, RowField::Caption)->text(), QString("Bf 109G"));
    QCOMPARE(Control<QLineEdit>(*editor, "Text1")->text(), QString("hangarg.pic"));
    // The side supplies captions and a picture name but no measurements, so the typed width stays.
    QCOMPARE(Field(*editor, 1, RowField::Width)->text(), QString("77"));
}

void MenuEditorTest::rowsSixAndSevenFollowTheSide_data()
{
    // Clicked in this order; the last one decides what is shown. The longer lists check that
    // nothing of an earlier side is left over, such as the Axis labels after a change to USA.
    QTest::addColumn<QList<int>>("sides");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QStringList>("labels"); // rows 6 and 7

    QTest::newRow("Axis") << QList<int>{kAxis} << true << QStringList{"Bf 110G", "Bf 110C"};
    QTest::newRow("Axis, then USA") << QList<int>{kAxis, kUsa} << false << QStringList{"", ""};
    QTest::newRow("Axis, then Britain")
        << QList<int>{kAxis, kBritain} << false << QStringList{"", ""};
    QTest::newRow("USA, then Axis")
        << QList<int>{kUsa, kAxis} << true << QStringList{"Bf 110G", "Bf 110C"};
    QTest::newRow("Britain, Axis, USA")
        << QList<int>{kBritain, kAxis, kUsa} << false << QStringList{"", ""};
}

void MenuEditorTest::rowsSixAndSevenFollowTheSide()
{
    QFETCH(QList<int>, sides);
    QFETCH(bool, shown);
    QFETCH(QStringList, labels);

    WorkingDirectory directory;
    auto editor = OpenEditor();
    QVERIFY(editor);
    for (int side : sides)
        ClickSide(*editor, side);
    for (int row : {6, 7}) {
        for (RowField field : kRowFields)
            QCOMPARE(Field(*editor, row, field)->isVisible(), shown);
        // The list holds two entries, so row 6 reads entry 0 and row 7 reads entry 1.
        QCOMPARE(Label(*editor, row)->text(), labels[row - 6]);
        // Only the fields of the row disappear. The label stays visible even when its text is
        // blank, which is what lets it take the click at the end of the test.
        QVERIFY(Label(*editor, row)->isVisible());
    }
    // The neighbours on both sides must keep their fields, so that hiding covers exactly rows 6
    // and 7.
    for (int row : {5, 8}) {
        for (RowField field : kRowFields)
            QVERIFY(Field(*editor, row, field)->isVisible());
    }
    // A blank label still takes the click.
    ClickRowLabel(*editor, 7);
    QCOMPARE(Control<QLabel>(*editor, "PlaneRow")->text(), QString("7"));
}

void MenuEditorTest::commandsWaitForASide_data()
{
    QTest::addColumn<int>("side");
    QTest::newRow("USA") << kUsa;
    QTest::newRow("Britain") << kBritain;
    QTest::newRow("Axis") << kAxis;
}

void MenuEditorTest::commandsWaitForASide()
{
    QFETCH(int, side);

    WorkingDirectory directory;
    auto editor = OpenEditor();
    QVERIFY(editor);
    auto *make = Control<QPushButton>(*editor, "Command1");
    auto *load = Control<QPushButton>(*editor, "Command3");
    QCOMPARE(make->text(), QString("Make  .mnu file"));
    QCOMPARE(load->text(), QString("Load settings"));
    QVERIFY(!make->isEnabled());
    QVERIFY(!load->isEnabled());
    // A click on the disabled button must do nothing: the directory had no files before it and
    // must have none after it.
    ClickButton(*editor, "Command1");
    QCOMPARE(QDir(QDir::currentPath()).entryList(QDir::Files), QStringList());

    ClickSide(*editor, side);
    QVERIFY(make->isEnabled());
    QVERIFY(load->isEnabled());
}

void MenuEditorTest::keyboardAndRepeatedClickChooseAFile()
{
    WorkingDirectory directory;
    QVERIFY(WriteImage(directory.path("a.bmp"), Qt::red, "BMP"));
    QVERIFY(WriteImage(directory.path("b.bmp"), Qt::blue, "BMP"));
    auto editor = OpenEditor();
    QVERIFY(editor);
    QListWidget *list = FileListOf(*editor);
    QVERIFY(ClickFile(*editor, "a.bmp"));
    QCOMPARE(editor->locator()->image().pixelColor(0, 0), QColor(Qt::red));

    // Moving the selection with the keyboard is enough to choose a file, with no mouse click. The
    // step relies on b.bmp standing directly after a.bmp in the list, and the two colours tell
    // which image was loaded.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(editor->locator()->image().pixelColor(0, 0), QColor(Qt::blue));
    QVERIFY(editor->model().pictureChosen());

    // After a side change the same, still selected, entry is clicked again.
    ClickSide(*editor, kUsa);
    QVERIFY(!editor->model().pictureChosen());
    QVERIFY(ClickFile(*editor, "b.bmp"));
    QVERIFY(editor->model().pictureChosen());
}

// The dragged rectangle belongs to the row and not to the image, so loading another picture must
// leave the marker, its caption, the drag corner and the fields alone. The geometry and the corner
// are read before the change for that comparison.
void MenuEditorTest::markersStayWhenTheImageChanges()
{
    WorkingDirectory directory;
    QVERIFY(WriteImage(directory.path("first.bmp"), Qt::red, "BMP"));
    QVERIFY(WriteImage(directory.path("second.jpg"), Qt::white, "JPG"));
    auto editor = OpenChoosingPicture(kAxis, "first.bmp");
    QVERIFY(editor);
    RectangleLocator *locator = OpenLocatorOnRow(*editor, 0);
    QVERIFY(locator);
    // The drag runs from x 100 to x 160 and upwards from y 50 to y 30. Its left edge is therefore
    // at 100, and the field shows that number with a blank in front.
    Drag(*locator, 100, 50, 160, 30);
    QLabel *marker = locator->marker(0);
    QVERIFY(marker->isVisible());
    const QRect placed = marker->geometry();
    const QPoint corner = locator->dragCorner();

    QVERIFY(ClickFile(*editor, "second.jpg"));
    QCOMPARE(locator->image().pixelColor(320, 240), QColor(Qt::white));
    QVERIFY(marker->isVisible());
    QCOMPARE(marker->geometry(), placed);
    QCOMPARE(marker->text(), QString("Bf 109K"));
    QCOMPARE(locator->dragCorner(), corner);
    QCOMPARE(Field(*editor, 0, RowField::Left)->text(), QString(" 100"));
}

void MenuEditorTest::rightButtonBringsEditorForward()
{
    EditorWithLocator opened(kAxis, 3);
    QVERIFY(opened.locator);
    const auto &editor = opened.editor;
    RectangleLocator *locator = opened.locator;
    const QPoint corner = locator->dragCorner();

    MouseInView(*locator, true, ViewPixel(*locator, 200, 200), Qt::RightButton);
    MouseInView(*locator, false, ViewPixel(*locator, 200, 200), Qt::RightButton);
    // A window system may grant activation some time after it is asked for, so the test waits
    // before it looks at the active window.
    QVERIFY(QTest::qWaitForWindowActive(editor.get()));
    QCOMPARE(QApplication::activeWindow(), editor.get());
    QVERIFY(locator->isVisible());
    // The right button ends measuring but does not measure: the corner stays where it was, the
    // field stays empty, and the locator remains open behind the editor.
    QCOMPARE(locator->dragCorner(), corner);
    QCOMPARE(Field(*editor, 3, RowField::Left)->text(), QString());
}

void MenuEditorTest::brokenImage_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("goodImageBefore");

    QTest::newRow("text, no image before") << QByteArray("just some words") << false;
    QTest::newRow("text, after a good image") << QByteArray("just some words") << true;
    QTest::newRow("empty file") << QByteArray() << true;
    // The length is given because the content has zero bytes. Built from the plain literal, the
    // array would end at the first of them, after five bytes instead of eight.
    QTest::newRow("bitmap cut short") << QByteArray("BM\x36\x10\x0E\x00\x00\x00", 8) << true;
}

// A file that cannot be read is still listed and can be clicked. The click itself brings no
// message: the reason is written into the locator's label, any good image from before is dropped,
// and no picture counts as chosen. The message comes only when a row label is clicked.
void MenuEditorTest::brokenImage()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, goodImageBefore);

    WorkingDirectory directory;
    QVERIFY(WriteImage(directory.path("good.bmp"), Qt::yellow, "BMP"));
    QVERIFY(WriteBytes(directory.path("broken.bmp"), content));
    auto editor = OpenEditor();
    QVERIFY(editor);
    if (goodImageBefore)
        QVERIFY(ClickFile(*editor, "good.bmp"));

    QVERIFY(ClickFile(*editor, "broken.bmp"));
    QCOMPARE(TakeMessage(*editor), QString());
    const QString label = Control<QLabel>(*editor->locator(), "Label1")->text();
    QVERIFY2(label.startsWith("broken.bmp: not an image ("), qPrintable(label));
    QVERIFY(!editor->model().pictureChosen());
    QVERIFY(editor->locator()->image().isNull());

    // Measuring on it is what brings up the reason.
    ClickRowLabel(*editor, 0);
    QVERIFY(!editor->locator()->isVisible());
    const QString message = TakeMessage(*editor);
    // Text is no picture kind at all; a picture that cannot be read says why.
    const QString expected = content.startsWith("BM") || content.isEmpty()
                                 ? "not an image"
                                 : "is not a BMP, JPEG or GIF picture.";
    // The empty file goes with the cut bitmap here, so only the plain words expect the message
    // about the picture kinds. The file name must stand in quotation marks in both.
    QVERIFY2(message.contains("\"broken.bmp\"") && message.contains(expected), qPrintable(message));
}

void MenuEditorTest::refusedValue_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    // When true, a menu and a settings file are written first, so the test can see that a refusal
    // leaves them as they were.
    QTest::addColumn<bool>("olderFiles");

    QTest::newRow("negative width") << 0 << int(RowField::Width) << "-5" << false;
    QTest::newRow("left too large") << 3 << int(RowField::Left) << "70000" << false;
    QTest::newRow("negative height, older files kept")
        << 10 << int(RowField::Height) << "-1" << true;
    QTest::newRow("top too large, older files kept") << 8 << int(RowField::Top) << "65536" << true;
}

// Values are judged when the menu is made, not while they are typed: the field accepts -5, and the
// command then refuses it with a message that names the row's caption and the value.
void MenuEditorTest::refusedValue()
{
    QFETCH(int, row);
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(bool, olderFiles);

    WorkingDirectory directory;
    const QByteArray older("an older menu");
    if (olderFiles) {
        // Both files have the stem of the Axis picture name, hangarg.pic.
        QVERIFY(WriteBytes(directory.path("hangarg.mnu"), older));
        QVERIFY(WriteBytes(directory.path("hangarg.txt"), older));
    }
    auto editor = OpenEditor();
    QVERIFY(editor);
    ClickSide(*editor, kAxis);
    const QString caption = Field(*editor, row, RowField::Caption)->text();
    TypeInto(Field(*editor, row, static_cast<RowField>(field)), value);

    ClickButton(*editor, "Command1");
    const QString message = TakeMessage(*editor);
    QVERIFY2(message.contains(caption) && message.contains(value), qPrintable(message));
    // One comparison serves both cases: with no older files none may appear, and with older files
    // both must still be there.
    QCOMPARE(QFile::exists(directory.path("hangarg.mnu")), olderFiles);
    QCOMPARE(QFile::exists(directory.path("hangarg.txt")), olderFiles);
    if (olderFiles) {
        // Existence is not enough, since a file opened for writing and then given up would still
        // exist but have lost its content.
        QCOMPARE(ReadBytes(directory.path("hangarg.mnu")), older);
        QCOMPARE(ReadBytes(directory.path("hangarg.txt")), older);
    }
    // The refused text stays in the field, where the user can correct it.
    QCOMPARE(Field(*editor, row, static_cast<RowField>(field))->text(), value);
}

void MenuEditorTest::loadSettingsFailure_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");

    QTest::newRow("no settings file") << QByteArray() << false;
    // The lines hold a caption, a left and a top value and then stop, so the file is too short to
    // fill even one row.
    QTest::newRow("three lines") << QByteArray("Bf 109K\r\n 10\r\n 20\r\n") << true;
    QTest::newRow("empty file") << QByteArray() << true;
}

// A load that fails must change nothing. The typed 42 differs from the 10 in the short file, so a
// load that filled fields while still reading would show up as 10 in Left and 20 in Top.
void MenuEditorTest::loadSettingsFailure()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);

    WorkingDirectory directory;
    if (exists)
        QVERIFY(WriteBytes(directory.path("hangarg.txt"), content));
    auto editor = OpenEditor();
    QVERIFY(editor);
    ClickSide(*editor, kAxis);
    TypeInto(Field(*editor, 0, RowField::Left), "42");

    ClickButton(*editor, "Command3");
    QVERIFY(TakeMessage(*editor).contains("hangarg.txt"));
    QCOMPARE(Field(*editor, 0, RowField::Left)->text(), QString("42"));
    QCOMPARE(Field(*editor, 0, RowField::Caption)->text(), QString("Bf 109K"));
    // Top was never typed into, so it is still empty unless part of the file got through.
    QCOMPARE(Field(*editor, 0, RowField::Top)->text(), QString());
}

void MenuEditorTest::fieldsAndModelAgree_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");

    QTest::newRow("caption") << 2 << int(RowField::Caption) << "FW 190A-8";
    QTest::newRow("left") << 0 << int(RowField::Left) << "12";
    QTest::newRow("top with a blank") << 7 << int(RowField::Top) << " 300";
    QTest::newRow("width") << 9 << int(RowField::Width) << "65";
    QTest::newRow("height, exit row") << 10 << int(RowField::Height) << "20";
}

// Checks both directions on one field: typing changes the model, and setting the model changes the
// field. The text set from the model is not a number, yet the measurement fields show it too,
// because the model keeps row text as it is given.
void MenuEditorTest::fieldsAndModelAgree()
{
    QFETCH(int, row);
    QFETCH(int, field);
    QFETCH(QString, text);
    const auto rowField = static_cast<RowField>(field);

    WorkingDirectory directory;
    auto editor = OpenOnSide(directory, kAxis);
    QVERIFY(editor);
    QLineEdit *edit = Field(*editor, row, rowField);

    TypeInto(edit, text);
    QCOMPARE(QString::fromStdString(editor->model().rowText(row, rowField)), text);

    editor->model().setRowText(row, rowField, "from the model");
    QCOMPARE(edit->text(), QString("from the model"));

    // The picture name belongs to no row and has its own field, so it is checked apart from the
    // table.
    TypeInto(Control<QLineEdit>(*editor, "Text1"), "mine.pic");
    QCOMPARE(editor->model().pictureName(), std::string("mine.pic"));
}

void MenuEditorTest::fieldsTakeWhatTheMenuFileHolds_data()
{
    QTest::addColumn<QString>("control");

    QTest::newRow("picture name") << "Text1";
    QTest::newRow("caption") << "Text2_0";
    QTest::newRow("caption of the exit row") << "Text2_10";
    QTest::newRow("left") << "Text3_0";
    QTest::newRow("height of a side row") << "Text6_9";
}

void MenuEditorTest::fieldsTakeWhatTheMenuFileHolds()
{
    QFETCH(QString, control);
    WorkingDirectory directory;
    auto editor = OpenOnSide(directory, kAxis);
    QVERIFY(editor);
    auto *edit = Control<QLineEdit>(*editor, control);
    QVERIFY(edit);

    // Three hundred characters are typed, and the model must end up with 254 of them: the surplus
    // is dropped without the whole text being refused.
    TypeInto(edit, QString(300, QLatin1Char('7')));
    // The row and field are worked out from the control's name. Text6_9 gives row 9 and field 6 -
    // 2 = 4, which is the height; Text2 gives 0, the caption. This depends on RowField running
    // from caption through left, top and width to height, starting at 0.
    const std::string kept =
        control == "Text1"
            ? editor->model().pictureName()
            : editor->model().rowText(control.section('_', 1).toInt(),
                                      static_cast<RowField>(control.mid(4, 1).toInt() - 2));
    QCOMPARE(kept, std::string(254, '7'));
}

void MenuEditorTest::accessibleNames_data()
{
    QTest::addColumn<int>("side"); // -1: none
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    QTest::newRow("left of the first Axis row") << kAxis << "Text3_0"
                                                << "Bf 109K left";
    QTest::newRow("caption of a side row") << kUsa << "Text2_8"
                                           << "Germany caption";
    QTest::newRow("height of the exit row") << kBritain << "Text6_10"
                                            << "EXIT height";
    // A row without a label is named by its number counted from 1, so the control ending in _6
    // belongs to Row 7. The same happens to all rows before a side is chosen, as in the next
    // entry.
    QTest::newRow("empty row on USA") << kUsa << "Text2_6"
                                      << "Row 7 caption";
    QTest::newRow("before any side") << -1 << "Text5_0"
                                     << "Row 1 width";
    QTest::newRow("row label") << kAxis << "Label2_2"
                               << "FW 190A";
    QTest::newRow("picture name") << -1 << "Text1"
                                  << "Picfile Name";
    QTest::newRow("file list") << -1 << "File1"
                               << "Image files";
    QTest::newRow("side option") << -1 << "Option1_1"
                                 << "Britain side";
    QTest::newRow("make command") << -1 << "Command1"
                                  << "Make  .mnu file";
}

void MenuEditorTest::accessibleNames()
{
    QFETCH(int, side);
    QFETCH(QString, control);
    QFETCH(QString, name);

    WorkingDirectory directory;
    auto editor = OpenOnSide(directory, side);
    QVERIFY(editor);
    // Looked up as a plain QWidget because the table mixes fields, labels, buttons and the file
    // list.
    auto *widget = Control<QWidget>(*editor, control);
    QVERIFY(widget);
    QCOMPARE(widget->accessibleName(), name);
}

void MenuEditorTest::tabFollowsTheRows_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QStringList>("then");

    QTest::newRow("through a row")
        << kAxis << "Text2_0"
        << QStringList{"Text3_0", "Text4_0", "Text5_0", "Text6_0", "Label2_1", "Text2_1"};
    // The blank labels of rows 6 and 7 remain tab stops although their fields are hidden, so the
    // focus passes over both before it reaches row 8.
    QTest::newRow("past the hidden rows on USA")
        << kUsa << "Text5_5"
        << QStringList{"Text6_5", "Label2_6", "Label2_7", "Label2_8", "Text2_8", "Text3_8"};
    QTest::newRow("into rows 6 and 7 on Axis")
        << kAxis << "Text6_5" << QStringList{"Label2_6", "Text2_6", "Text3_6"};
    // The make command can follow the exit row only because a side has been clicked; a disabled
    // button is left out of the tab order.
    QTest::newRow("from the exit row to the commands")
        << kAxis << "Text5_10" << QStringList{"Text6_10", "Command1", "Command2"};
}

void MenuEditorTest::tabFollowsTheRows()
{
    QFETCH(int, side);
    QFETCH(QString, from);
    QFETCH(QStringList, then);

    WorkingDirectory directory;
    auto editor = OpenEditor();
    QVERIFY(editor);
    ClickSide(*editor, side);
    // QApplication::focusWidget() returns null while no window of the application is active, so
    // the editor must be active before the focus is set and read.
    QVERIFY(Activate(*editor));
    auto *start = Control<QWidget>(*editor, from);
    start->setFocus(Qt::TabFocusReason);
    for (const QString &next : then) {
        // Each key goes to whatever has the focus now, so the list is walked as one chain, and the
        // first wrong stop fails the test.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after the class; without it the test's meta-object would be undefined.
MENUMAKER_QTEST_MAIN(MenuEditorTest)
#include "menu_editor_test.moc"
