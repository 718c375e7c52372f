// What the editor's file list shows for each file-type option, and when it reads the folder.

#include "editor_test_support.h"
#include "qt_test_main.h"

#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

using namespace menumaker::ui;
using namespace menumaker::ui::testing;

class FileListTest : public QObject
{
    Q_OBJECT

private slots:
    void listsByPattern_data();
    void listsByPattern();
    void listsByKindWhateverTheCaption_data();
    void listsByKindWhateverTheCaption();
    void readsTheFolderOnlyWhenThePatternIsSet();
    void namesThatAreNoUtf8();
};

void FileListTest::listsByPattern_data()
{
    // Lists are compared as a whole, so each row fixes the order of the names as well as the
    // choice.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("option"); // -1: none clicked since start
    QTest::addColumn<QStringList>("listed");

    // Near misses for .JPG: "d.jpeg" has another suffix, "x.jpg.txt" only contains the pattern,
    // and ".hidden.jpg" ends in it but is a hidden file, which no option lists.
    const QStringList mixed{"b.JPG", "A.jpg",  "c.Jpg",       "d.jpeg",   "e.bmp",
                            "f.GIF", "readme", ".hidden.jpg", "x.jpg.txt"};
    QTest::newRow("at start every file")
        << mixed << -1 << QStringList{"A.jpg", "b.JPG", "c.Jpg",  "d.jpeg",
                                      "e.bmp", "f.GIF", "readme", "x.jpg.txt"};
    QTest::newRow(".JPG in any case, not .jpeg")
        << mixed << kJpg << QStringList{"A.jpg", "b.JPG", "c.Jpg"};
    QTest::newRow(".BMP") << mixed << kBmp << QStringList{"e.bmp"};
    QTest::newRow(".GIF") << mixed << kGif << QStringList{"f.GIF"};
    QTest::newRow("All, names without a dot too")
        << mixed << kAll << QStringList{"A.jpg", "b.JPG", "c.Jpg",  "d.jpeg",
                                        "e.bmp", "f.GIF", "readme", "x.jpg.txt"};
    // Without a match the list is empty; it does not fall back to every file.
    QTest::newRow("nothing matches") << QStringList{"only.txt"} << kGif << QStringList{};
    // Ordering by character code would put "Bravo.bmp" and "Zulu.bmp" before "alpha.BMP", since
    // capitals come before small letters.
    QTest::newRow("sorted by name, not by case")
        << QStringList{"Zulu.bmp", "alpha.BMP", "Bravo.bmp"} << kBmp
        << QStringList{"alpha.BMP", "Bravo.bmp", "Zulu.bmp"};
}

// The captions are no usable patterns: "Bitmaps" names no suffix at all and "Photos (.jpg)" wraps
// one in other words. The filter must follow from which option is clicked.
void FileListTest::listsByKindWhateverTheCaption_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("listed");

    // As a translation would show them.
    QTest::newRow("bitmaps") << kBmp << "Bitmaps" << QStringList{"e.bmp"};
    QTest::newRow("photos") << kJpg << "Photos (.jpg)" << QStringList{"b.JPG"};
    QTest::newRow("every file") << kAll << "Everything"
                                << QStringList{"b.JPG", "e.bmp", "f.GIF", "readme"};
}

void FileListTest::listsByKindWhateverTheCaption()
{
    QFETCH(int, option);
    QFETCH(QString, caption);
    QFETCH(QStringList, listed);

    WorkingDirectory directory;
    // One byte is enough, as the list goes by names and does not need a readable picture.
    for (const char *name : {"b.JPG", "e.bmp", "f.GIF", "readme"})
        QVERIFY(WriteBytes(directory.path(name), "x"));
    auto editor = OpenEditor();
    QVERIFY(editor);
    // The caption changes before the click, so a filter taken from the button's text at that
    // moment would list the wrong files.
    Control<QRadioButton>(*editor, QString("Option2_%1").arg(option))->setText(caption);
    ClickPattern(*editor, option);
    QCOMPARE(ListedFiles(*editor), listed);
}

void FileListTest::listsByPattern()
{
    QFETCH(QStringList, files);
    QFETCH(int, option);
    QFETCH(QStringList, listed);

    WorkingDirectory directory;
    for (const QString &name : files)
        QVERIFY(WriteBytes(directory.path(name), "x"));
    // Folders are never listed, whatever their names.
    QVERIFY(QDir().mkdir(directory.path("folder.jpg")));
    // This one has no suffix either, so it would show up beside "readme" if folders were let
    // through.
    QVERIFY(QDir().mkdir(directory.path("plain")));

    // Opened after the files are written, because the row without a click sees only what is read
    // at the start.
    auto editor = OpenEditor();
    QVERIFY(editor);
    if (option >= 0)
        ClickPattern(*editor, option);
    QCOMPARE(ListedFiles(*editor), listed);
}

void FileListTest::readsTheFolderOnlyWhenThePatternIsSet()
{
    WorkingDirectory directory;
    QVERIFY(WriteBytes(directory.path("first.bmp"), "x"));
    auto editor = OpenEditor();
    QVERIFY(editor);
    QCOMPARE(ListedFiles(*editor), QStringList{"first.bmp"});

    QVERIFY(WriteBytes(directory.path("later.bmp"), "x"));
    // The new file stays out until an option is clicked.
    QCOMPARE(ListedFiles(*editor), QStringList{"first.bmp"});
    ClickPattern(*editor, kBmp);
    QCOMPARE(ListedFiles(*editor), (QStringList{"first.bmp", "later.bmp"}));

    // Clicking the selected option again reads the folder again.
    QVERIFY(WriteBytes(directory.path("third.BMP"), "x"));
    ClickPattern(*editor, kBmp);
    QCOMPARE(ListedFiles(*editor), (QStringList{"first.bmp", "later.bmp", "third.BMP"}));
}

// A folder and a picture whose names hold bytes that are no UTF-8: the picture is listed, and
// choosing it shows it; Make writes into that folder.
void FileListTest::namesThatAreNoUtf8()
{
    namespace fs = std::filesystem;
    // The test needs a folder name of its own making inside the temporary one, so it changes the
    // current folder itself.
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    // Neither byte can occur in UTF-8. The names are built as filesystem paths and not as QString,
    // which could not carry such bytes unchanged.
    const std::string noUtf8 = "\xFF\xFE";
    const fs::path folder = fs::path(directory.path().toStdString()) / noUtf8;
    QVERIFY(fs::create_directory(folder));
    // A real picture this time, since choosing the file has to load it.
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QByteArray bmp = locator_test::Saved(image, "BMP");
    {
        // The end of the block closes the stream, so all bytes are on disk before the editor reads
        // them.
        std::ofstream file(folder / ("screen" + noUtf8 + ".bmp"), std::ios::binary);
        file.write(bmp.constData(), bmp.size());
        QVERIFY(file.good());
    }
    // The current folder belongs to the whole process, so it is kept here to be put back at the
    // end.
    const fs::path previous = fs::current_path();
    fs::current_path(folder);

    auto editor = OpenEditor();
    QVERIFY(editor);
    ClickSide(*editor, kAxis);
    ClickPattern(*editor, kBmp);
    const QStringList listed = ListedFiles(*editor);
    QCOMPARE(listed.size(), 1);
    // The click uses the name as the list shows it, so the editor must find its way from that text
    // back to the raw bytes.
    QVERIFY(ClickFile(*editor, listed.first()));
    const bool chosen = editor->model().pictureChosen();
    ClickButton(*editor, "Command1");
    // Both results are stored and checked only after the old folder is restored; a failed check
    // returns at once and would leave the process in a folder about to be deleted.
    const bool made = fs::is_regular_file(folder / "hangarg.mnu");
    editor.reset();
    fs::current_path(previous);

    QVERIFY(chosen);
    QVERIFY(made);
}

MENUMAKER_QTEST_MAIN(FileListTest)
#include "file_list_test.moc"
