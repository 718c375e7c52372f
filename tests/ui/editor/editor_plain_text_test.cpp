// Texts from the user and from files are shown as they stand, never read as markup: a caption,
// a picture name or a folder name like <img src="p"> neither shows a picture nor makes a
// window open the file p.

#include "editor_test_support.h"
#include "qt_test_main.h"

#include <QApplication>
#include <QToolTip>
#include <atomic>
#include <thread>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace menumaker;
using namespace menumaker::ui;
using namespace menumaker::ui::testing;

namespace {

const QString kMarkup = QStringLiteral("<img src=\"p\">");
const QString kMarkupFileName = QStringLiteral("<img src=p>.bmp");

#ifdef Q_OS_UNIX
// A named pipe that counts the times anyone opens it for reading. Reading a pipe waits for a
// writer: here one is always ready, so a window that opens it goes on instead of waiting for
// ever, and the count tells.
class WatchedPipe
{
public:
    explicit WatchedPipe(const QString &path) : path_(QFile::encodeName(path))
    {
        made_ = mkfifo(path_.constData(), 0600) == 0;
        if (made_)
            writer_ = std::thread([this] { serve(); });
    }
    ~WatchedPipe()
    {
        if (!made_)
            return;
        ending_ = true;
        // Opening it ourselves releases the writer waiting for a reader.
        const int fd = open(path_.constData(), O_RDONLY | O_NONBLOCK);
        writer_.join();
        if (fd >= 0)
            close(fd);
    }
    bool isValid() const { return made_; }
    int timesOpened() const { return opened_; }

private:
    void serve()
    {
        while (true) {
            const int fd = open(path_.constData(), O_WRONLY);
            if (ending_) {
                if (fd >= 0)
                    close(fd);
                return;
            }
            ++opened_;
            if (fd >= 0)
                close(fd);
        }
    }

    QByteArray path_;
    bool made_ = false;
    std::atomic<bool> ending_ = false;
    std::atomic<int> opened_ = 0;
    std::thread writer_;
};
#endif

// Everything the windows show as text: labels, message boxes, tooltips and titles, drawn, and
// each tooltip shown once.
void ShowEverything()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->grab();
    for (QWidget *widget : QApplication::allWidgets()) {
        if (widget->toolTip().isEmpty() || !widget->isVisible())
            continue;
        QToolTip::showText(widget->mapToGlobal(widget->rect().center()), widget->toolTip(), widget);
        QCoreApplication::processEvents();
        QToolTip::hideText();
    }
    QCoreApplication::processEvents();
}

QString Describe(const QWidget *widget)
{
    return QStringLiteral("%1 \"%2\"").arg(widget->metaObject()->className(), widget->objectName());
}

// The widgets whose text Qt may take for markup.
QStringList ReadAsMarkup()
{
    QStringList found;
    for (QWidget *widget : QApplication::allWidgets()) {
        if (const auto *label = qobject_cast<QLabel *>(widget);
            label && !label->text().isEmpty() && label->textFormat() != Qt::PlainText)
            found << Describe(widget) + ": " + label->text();
        if (const auto *box = qobject_cast<QMessageBox *>(widget);
            box && box->textFormat() != Qt::PlainText)
            found << Describe(widget) + ": " + box->text();
        // Markup in a tooltip is fine where it is the escaped text, not the user's tags.
        const QString tip = widget->toolTip();
        if (Qt::mightBeRichText(tip) && tip.contains(QLatin1String("<img"), Qt::CaseInsensitive))
            found << Describe(widget) + " tooltip: " + tip;
    }
    return found;
}

// True when some window shows `text` whole: a label, a title, a message or a tooltip as read.
bool ShownSomewhere(const QString &text)
{
    for (QWidget *widget : QApplication::allWidgets()) {
        QStringList shown{widget->windowTitle()};
        if (const auto *label = qobject_cast<QLabel *>(widget))
            shown << label->text();
        if (const auto *box = qobject_cast<QMessageBox *>(widget))
            shown << box->text();
        shown << ToolTipAsShown(widget->toolTip());
        for (const QString &one : shown)
            if (one.contains(text))
                return true;
    }
    return false;
}

// Types `caption` into every active row and makes the side's files in the working folder.
void MakeFilesWithCaptions(int side, const QString &caption)
{
    auto maker = OpenEditor();
    QVERIFY(maker);
    ClickSide(*maker, side);
    for (int row = 0; row < EditorModel::kRowCount; ++row)
        if (maker->model().row(row).active)
            TypeInto(Field(*maker, row, RowField::Caption), caption + QString::number(row));
    TypeInto(Control<QLineEdit>(*maker, "Text1"), caption);
    for (int row = 0; row < EditorModel::kRowCount; ++row)
        maker->model().setRowRect(row, {10 + 40 * row, 20 + 30 * row, 30, 20});
    ClickButton(*maker, "Command1");
    QVERIFY(!TakeMessage(*maker).isEmpty() || QFile::exists("hangarg.mnu"));
    QVERIFY(QFile::exists("hangarg.mnu") && QFile::exists("hangarg.txt"));
}

} // namespace

class EditorPlainTextTest : public QObject
{
    Q_OBJECT

private slots:
    void textFromEveryWayInIsShownAsItStands_data()
    {
        QTest::addColumn<QString>("wayIn");
        // What the window then shows of the markup, whole.
        QTest::addColumn<QString>("shown");
        QTest::newRow("captions of a menu file") << "menu file" << kMarkup + "0";
        QTest::newRow("captions of a settings file") << "settings file" << kMarkup + "0";
        QTest::newRow("a picture's file name") << "picture" << kMarkupFileName;
        QTest::newRow("a broken picture's file name") << "broken picture" << kMarkupFileName;
        QTest::newRow("the working folder") << "folder" << kMarkup;
    }
    void textFromEveryWayInIsShownAsItStands()
    {
#ifdef Q_OS_UNIX
        QFETCH(QString, wayIn);
        QFETCH(QString, shown);
        WorkingDirectory directory;
        QVERIFY(directory.isValid());
        const QString folder = directory.path(wayIn == "folder" ? kMarkup : "plain");
        QVERIFY(QDir().mkdir(folder));
        // The markup names p relative to the working directory, which is either of them.
        WatchedPipe outerPipe(directory.path("p"));
        WatchedPipe innerPipe(QDir(folder).filePath("p"));
        QVERIFY(outerPipe.isValid() && innerPipe.isValid());
        QVERIFY(WriteImage(QDir(folder).filePath("screen.bmp"), Qt::darkGreen, "BMP"));
        if (wayIn == "picture")
            QVERIFY(WriteImage(QDir(folder).filePath(kMarkupFileName), Qt::darkRed, "BMP"));
        if (wayIn == "broken picture")
            QVERIFY(WriteBytes(QDir(folder).filePath(kMarkupFileName), "BM not really"));

        auto editor = OpenEditor();
        QVERIFY(editor);
        QVERIFY(editor->openFolder(folder));
        if (wayIn == "menu file" || wayIn == "settings file") {
            MakeFilesWithCaptions(kAxis, kMarkup);
            if (QTest::currentTestFailed())
                return;
        }
        ClickSide(*editor, kAxis);
        if (wayIn == "menu file")
            QVERIFY(editor->openMenuFile("hangarg.mnu"));
        if (wayIn == "settings file")
            ClickButton(*editor, "Command3");
        ClickPattern(*editor, kAll);
        const bool brokenPicture = wayIn == "broken picture";
        QVERIFY(ClickFile(*editor,
                          wayIn == "picture" || brokenPicture ? kMarkupFileName : "screen.bmp"));
        // A row label opens the locator over the picture, or says why there is none.
        ClickRowLabel(*editor, 0);
        if (RectangleLocator *locator = editor->locator(); !brokenPicture) {
            QVERIFY(locator && QTest::qWaitForWindowExposed(locator));
            Drag(*locator, 100, 100, 120, 30);
            // The finder here knows no caption: the message names every row's.
            QVERIFY(locator->findCaptions());
            QTRY_VERIFY(!locator->isFindingCaptions());
        }
        // A message naming a file of the folder.
        QVERIFY(!editor->openMenuFile(kMarkup + ".mnu"));

        ShowEverything();

        QVERIFY2(ShownSomewhere(shown), "the text never reached the windows");
        QCOMPARE(outerPipe.timesOpened() + innerPipe.timesOpened(), 0);
        const QStringList markup = ReadAsMarkup();
        QVERIFY2(markup.isEmpty(), qPrintable(markup.join('\n')));
        TakeMessage(*editor);
#else
        QSKIP("no named pipes here");
#endif
    }

    // The tooltip of the folder line shows the folder's path letter for letter, blanks and
    // markup alike.
    void folderToolTipShowsThePathAsItStands_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("markup") << kMarkup;
        QTest::newRow("an entity") << QStringLiteral("a &amp; b");
        QTest::newRow("two blanks") << QStringLiteral("two  blanks");
    }
    void folderToolTipShowsThePathAsItStands()
    {
        QFETCH(QString, name);
        WorkingDirectory directory;
        const QString folder = directory.path(name);
        QVERIFY(QDir().mkdir(folder));
        auto editor = OpenEditor();
        QVERIFY(editor);
        QVERIFY(editor->openFolder(folder));

        const QString tip = Control<QLabel>(*editor, "WorkingFolder")->toolTip();

        QCOMPARE(ToolTipAsShown(tip), QDir::toNativeSeparators(QDir(folder).absolutePath()));
    }
};

MENUMAKER_QTEST_MAIN(EditorPlainTextTest)
#include "editor_plain_text_test.moc"
