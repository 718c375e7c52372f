// The road of a typical use: side, image, a measurement per row, the two files, and loading
// them back in a fresh window.

#include "editor_test_support.h"
#include "menu_bytes.h"
#include "qt_test_main.h"

#include <QTest>

using namespace menumaker;
using namespace menumaker::ui;
using namespace menumaker::ui::testing;

// The first test checks whole files against MenuFile() and reads the settings back. The second
// compares with bytes written out in full, so it does not lean on that helper.
class MenuEditorRoadTest : public QObject
{
    Q_OBJECT

private slots:
    void typicalUse_data();
    void typicalUse();
    void workedExampleHeader();
};

void MenuEditorRoadTest::typicalUse_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("imageName");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("pictureName");
    QTest::addColumn<QString>("menuFile");
    QTest::addColumn<QString>("settingsFile");
    // Always eleven entries, so that the index is the row number; a blank one marks a row the side
    // does not use.
    QTest::addColumn<QStringList>("captions"); // rows 0-7 (blank when unused), 8, 9, 10

    QTest::newRow("Axis, bitmap") << kAxis << "hangarg.bmp" << kBmp << "hangarg.pic"
                                  << "hangarg.mnu"
                                  << "hangarg.txt"
                                  << QStringList{"Bf 109K", "Bf 109G", "FW 190A", "FW 190D",
                                                 "Bf 109E", "Me 262A", "Bf 110G", "Bf 110C",
                                                 "Britain", "USA",     "EXIT"};
    // Rows 6 and 7 are blank, so the menu holds nine entries and EXIT gets the number 9 instead of
    // 11.
    QTest::newRow("USA, JPEG") << kUsa << "Hangara.Jpg" << kJpg << "hangara.pic"
                               << "hangara.mnu"
                               << "hangara.txt"
                               << QStringList{"P51 D",   "P47 D",   "P51 B", "P47 C",
                                              "P38 H",   "P38 J",   "",      "",
                                              "Germany", "Britain", "EXIT"};
    // The image has no suffix, so only the "All" option can list it, and its format must be told
    // from its content. Its name does not reach the menu file either: the picture name stays the
    // one the side gave.
    QTest::newRow("Britain, bitmap, all files")
        << kBritain << "screen" << kAll << "hangarb.pic"
        << "hangarb.mnu"
        << "hangarb.txt"
        << QStringList{
               "Typhoon", "Spitfire IX", "Spitfire 1A", "Hurricane", "Tempest", "Spitfire XIV", "",
               "",        "Germany",     "USA",         "EXIT"};
}

void MenuEditorRoadTest::typicalUse()
{
    QFETCH(int, side);
    QFETCH(QString, imageName);
    QFETCH(int, pattern);
    QFETCH(QString, pictureName);
    QFETCH(QString, menuFile);
    QFETCH(QString, settingsFile);
    QFETCH(QStringList, captions);

    WorkingDirectory directory;
    QVERIFY(directory.isValid());
    // Only the JPEG row ends in ".Jpg"; "screen" is written as a bitmap.
    const char *format = imageName.endsWith(".Jpg") ? "JPG" : "BMP";
    QVERIFY(WriteImage(directory.path(imageName), Qt::darkBlue, format));
    QVERIFY(WriteBytes(directory.path("notes.doc"), "not a picture"));

    auto editor = OpenEditor();
    QVERIFY(editor);

    ClickSide(*editor, side);
    QCOMPARE(Control<QLineEdit>(*editor, "Text1")->text(), pictureName);
    for (int row = 0; row < EditorModel::kRowCount; ++row) {
        const bool active = !captions[row].isEmpty();
        QCOMPARE(Field(*editor, row, RowField::Caption)->isVisible(), active);
        if (active)
            QCOMPARE(Field(*editor, row, RowField::Caption)->text(), captions[row]);
        // Checked for unused rows too, whose label must be empty.
        QCOMPARE(Label(*editor, row)->text(), captions[row]);
    }

    ClickPattern(*editor, pattern);
    QVERIFY(ListedFiles(*editor).contains(imageName));
    QCOMPARE(ListedFiles(*editor).contains("notes.doc"), pattern == kAll);
    QVERIFY(ClickFile(*editor, imageName));
    // Choosing the picture creates the locator but does not show it; the first click on a row
    // label does. The same one serves all rows, and the pointer is not used after the editor is
    // reset below.
    RectangleLocator *locator = editor->locator();
    QVERIFY(locator);
    QVERIFY(!locator->isVisible());
    QCOMPARE(locator->image().size(), QSize(640, 480));
    QCOMPARE(Control<QLabel>(*locator, "Label1")->text(), imageName);
    QVERIFY(editor->model().pictureChosen());

    // Every row in use gets a rectangle of its own, apart from the others' markers.
    QList<MenuEntry> entries;
    // Entries are gathered in row order without the blank rows, which is the order MenuFile()
    // expects: aircraft, the two other sides in rows 8 and 9, and EXIT from row 10 last.
    for (int row = 0; row < EditorModel::kRowCount; ++row) {
        if (captions[row].isEmpty())
            continue;
        ClickRowLabel(*editor, row);
        QCOMPARE(Control<QLabel>(*editor, "PlaneRow")->text(), QString::number(row));
        QCOMPARE(locator->windowTitle(),
                 captions[row] + ":  Click and drag!  Right click when done");
        QVERIFY(locator->isVisible());

        const MenuEntry entry{captions[row].toLatin1(), 10 + (row % 4) * 150, 40 + (row / 4) * 100,
                              65, 20};
        Drag(*locator, entry.left, entry.top, entry.width, entry.height);
        QCOMPARE(Field(*editor, row, RowField::Left)->text(), QString(" %1").arg(entry.left));
        QCOMPARE(Field(*editor, row, RowField::Top)->text(), QString(" %1").arg(entry.top));
        QCOMPARE(Field(*editor, row, RowField::Width)->text(), QString(" 65"));
        QCOMPARE(Field(*editor, row, RowField::Height)->text(), QString(" 20"));
        entries << entry;
    }

    ClickButton(*editor, "Command1");
    QCOMPARE(TakeMessage(*editor), QString());
    // A comparison of the whole file, so a wrong number, order or length in any entry fails here.
    QCOMPARE(ReadBytes(directory.path(menuFile)), MenuFile(pictureName.toLatin1(), entries));
    // Only its presence is checked here; its content is tested by loading it into the next window.
    QVERIFY(QFile::exists(directory.path(settingsFile)));

    // Files written by the commands appear once a file-type option is clicked.
    QVERIFY(!ListedFiles(*editor).contains(menuFile));
    ClickPattern(*editor, kAll);
    QVERIFY(ListedFiles(*editor).contains(menuFile));
    QVERIFY(ListedFiles(*editor).contains(settingsFile));

    // A later run: the side, then "Load settings".
    editor.reset();
    auto later = OpenEditor();
    QVERIFY(later);
    // The side decides which settings file is read, so it has to be chosen before the load.
    ClickSide(*later, side);
    ClickButton(*later, "Command3");
    QCOMPARE(TakeMessage(*later), QString());
    // Counts used rows only, because the entries skip the blank ones: for the USA, row 8 is entry
    // 6 and row 10 is entry 8.
    int measured = 0;
    for (int row = 0; row < EditorModel::kRowCount; ++row) {
        if (captions[row].isEmpty())
            continue;
        const MenuEntry &entry = entries[measured++];
        QCOMPARE(Field(*later, row, RowField::Caption)->text(), captions[row]);
        QCOMPARE(Field(*later, row, RowField::Left)->text(), QString(" %1").arg(entry.left));
        QCOMPARE(Field(*later, row, RowField::Top)->text(), QString(" %1").arg(entry.top));
        QCOMPARE(Field(*later, row, RowField::Width)->text(), QString(" 65"));
        QCOMPARE(Field(*later, row, RowField::Height)->text(), QString(" 20"));
    }
}

// Axis with L "10", T "300", W "65", H "20" typed into every row: a 327-byte file.
void MenuEditorRoadTest::workedExampleHeader()
{
    WorkingDirectory directory;
    QVERIFY(directory.isValid());
    auto editor = OpenEditor();
    QVERIFY(editor);
    ClickSide(*editor, kAxis);
    // Axis uses all eleven rows, so no field typed into here is hidden. The numbers come without
    // the leading space that a drag puts in.
    for (int row = 0; row < EditorModel::kRowCount; ++row) {
        TypeInto(Field(*editor, row, RowField::Left), "10");
        TypeInto(Field(*editor, row, RowField::Top), "300");
        TypeInto(Field(*editor, row, RowField::Width), "65");
        TypeInto(Field(*editor, row, RowField::Height), "20");
    }
    ClickButton(*editor, "Command1");
    QCOMPARE(TakeMessage(*editor), QString());

    const QByteArray bytes = ReadBytes(directory.path("hangarg.mnu"));
    // 31 bytes of header, 8 * 27 for the aircraft, 27 for "Britain", 23 for "USA", 26 for "EXIT"
    // and 4 to close: 327. An ordinary entry takes 20 bytes plus its caption's characters.
    QCOMPARE(bytes.size(), 327);
    // Low byte first: 0c is 12, the eleven characters of "hangarg.pic" and a zero; 80 02 is 640,
    // e0 01 is 480, and 0b counts the 11 entries.
    QCOMPARE(bytes.left(31).toHex(' '), QByteArray("0e 0c 00 00 00 68 61 6e 67 61 72 67 2e 70 69 "
                                                   "63 00 0d 00 00 00 00 80 02 e0 01 0b 00 00 00 "
                                                   "35"));
    // The first entry starts right after the header: number 1, length 8 for "Bf 109K" with its
    // zero, then 10, 300 as 2c 01, 65 as 41 and 20 as 14.
    QCOMPARE(bytes.mid(31, 27).toHex(' '), QByteArray("00 06 01 00 08 00 00 00 42 66 20 31 30 39 "
                                                      "4b 00 0a 00 2c 01 41 00 14 00 01 00 00"));
    // The exit entry with number 11 takes 26 bytes, and the last four close the file.
    QCOMPARE(bytes.right(30).toHex(' '), QByteArray("00 03 0b 00 27 1d 05 00 00 00 45 58 49 54 00 "
                                                    "0a 00 2c 01 41 00 14 00 af 00 00 00 03 00 "
                                                    "00"));
}

MENUMAKER_QTEST_MAIN(MenuEditorRoadTest)
#include "menu_editor_road_test.moc"
