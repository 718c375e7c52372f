// The locator opens beside the editor where the screen has room, both windows stay on the
// screens there are, and their places are kept from one run to the next.

#include "editor_test_support.h"
#include "offscreen_screens.h"
#include "qt_test_main.h"
#include "ui/editor/window_places.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace menumaker;
using namespace menumaker::ui;
using namespace menumaker::ui::testing;
using locator_test::Describe;

namespace {

// Checks window placement at two levels. Two data-driven tests call PlaceBeside and PlaceOnScreen
// directly with rectangles and screen areas made up for each row, so no editor has to be open. The
// other two open a real editor and its locator through openBoth and read where the windows ended
// up, the last one twice over the same settings file. kWide and the screen set up in initMain have
// to agree, and the expected points are worked out from that size.
const QRect kWide(0, 0, 1920, 1080);
// Stands for the locator's frame in the direct calls only; the tests with real windows take the
// size the locator has. Expected values such as 1920 - 650 = 1270 and 1080 - 560 = 520 follow from
// it.
const QSize kLocator(650, 560);

} // namespace

class EditorPlacesTest : public QObject
{
    Q_OBJECT

public:
    // One screen of 1920 x 1080, whatever the machine has: the windows' places depend on it.
    static void initMain()
    {
        // Qt Test calls initMain before it creates the application object, which reads its screens
        // as it starts, so initTestCase would be too late for this.
        UseOffscreenScreens(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920,
                          "height": 1080, "logicalDpi": 96}]})");
    }

private slots:
    void besideTheEditor_data();
    void besideTheEditor();
    void keptOnScreen_data();
    void keptOnScreen();
    void firstStartPlacesThemSideBySide_data();
    void firstStartPlacesThemSideBySide();
    void placesAreKeptBetweenRuns_data();
    void placesAreKeptBetweenRuns();

private:
    // A window of the editor on `settings`, with the locator open on a picture.
    // Without `settings` the editor remembers nothing.
    std::unique_ptr<MenuEditor> openBoth(const WorkingDirectory &directory, QSettings *settings);
};

void EditorPlacesTest::besideTheEditor_data()
{
    QTest::addColumn<QRect>("editor");
    QTest::addColumn<QList<QRect>>("areas");
    QTest::addColumn<QPoint>("place");
    // The editor covers x from 100 up to 525, so 533 leaves a gap of 8 pixels, and the tops line
    // up at 100.
    QTest::newRow("room on the right")
        << QRect(100, 100, 425, 450) << QList<QRect>{kWide} << QPoint(533, 100);
    // On the right 1400 + 425 + 8 + 650 = 2483 passes the edge at 1920; on the left 1400 - 8 - 650
    // = 742 fits.
    QTest::newRow("room on the left only")
        << QRect(1400, 100, 425, 450) << QList<QRect>{kWide} << QPoint(742, 100);
    // The right side has 375 pixels and the left none, both short of 650, so the locator is held
    // at 800 - 650 = 150 and overlaps the editor.
    QTest::newRow("no room: the wider side, on the screen")
        << QRect(0, 0, 425, 450) << QList<QRect>{QRect(0, 0, 800, 600)} << QPoint(150, 0);
    QTest::newRow("editor low on the screen: the locator stays on it")
        << QRect(100, 900, 425, 450) << QList<QRect>{kWide} << QPoint(533, 520);
    // The locator ends at 2433 + 650 = 3083, before the second screen's edge at 3200.
    QTest::newRow("editor on the second screen")
        << QRect(2000, 50, 425, 450) << QList<QRect>{kWide, QRect(1920, 0, 1280, 1024)}
        << QPoint(2433, 50);
}

void EditorPlacesTest::besideTheEditor()
{
    QFETCH(QRect, editor);
    QFETCH(QList<QRect>, areas);
    QFETCH(QPoint, place);
    QCOMPARE(PlaceBeside(editor, kLocator, areas), place);
}

void EditorPlacesTest::keptOnScreen_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QList<QRect>>("areas");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("on the screen")
        << QRect(QPoint(300, 200), kLocator) << QList<QRect>{kWide} << QPoint(300, 200);
    QTest::newRow("partly off the right edge")
        << QRect(QPoint(1700, 900), kLocator) << QList<QRect>{kWide} << QPoint(1270, 520);
    QTest::newRow("above the screen")
        << QRect(QPoint(40, -300), kLocator) << QList<QRect>{kWide} << QPoint(40, 0);
    // No area touches the frame, so it goes to the nearest place on the remaining one: x is cut to
    // 1270 and y stays 200.
    QTest::newRow("on a screen no longer there")
        << QRect(QPoint(2500, 200), kLocator) << QList<QRect>{kWide} << QPoint(1270, 200);
    QTest::newRow("on the second screen")
        << QRect(QPoint(2500, 200), kLocator) << QList<QRect>{kWide, QRect(1920, 0, 1280, 1024)}
        << QPoint(2500, 200);
    // The frame spans x from 1800 to 2450, with 120 columns on the first screen and 530 on the
    // second, so it moves to the second one's left edge.
    QTest::newRow("mostly on the second screen")
        << QRect(QPoint(1800, 100), kLocator) << QList<QRect>{kWide, QRect(1920, 0, 1280, 1024)}
        << QPoint(1920, 100);
    // 650 x 560 cannot fit in 640 x 480; the top left corner wins, and the right and bottom run
    // over.
    QTest::newRow("larger than the screen")
        << QRect(QPoint(100, 100), kLocator) << QList<QRect>{QRect(0, 0, 640, 480)} << QPoint(0, 0);
}

void EditorPlacesTest::keptOnScreen()
{
    QFETCH(QRect, frame);
    QFETCH(QList<QRect>, areas);
    QFETCH(QPoint, place);
    QCOMPARE(PlaceOnScreen(frame, areas), place);
}

// Takes the steps a user would and returns null as soon as one fails, because QVERIFY cannot be
// used in a function that returns a value; callers check the result. The editor keeps working with
// the caller's settings, so these must outlive it.
std::unique_ptr<MenuEditor> EditorPlacesTest::openBoth(const WorkingDirectory &directory,
                                                       QSettings *settings)
{
    if (!WriteImage(directory.path("screen.bmp"), Qt::darkGray, "BMP"))
        return nullptr;
    auto editor = std::make_unique<MenuEditor>();
    // Has to come before show(), so that the kept places are known when the window first appears;
    // OpenEditor shows the window itself and leaves no room for this.
    if (settings)
        editor->rememberPlacesIn(settings);
    editor->show();
    if (!QTest::qWaitForWindowExposed(editor.get()))
        return nullptr;
    ClickPattern(*editor, kBmp);
    if (!ClickFile(*editor, "screen.bmp"))
        return nullptr;
    ClickRowLabel(*editor, 0);
    if (!editor->locator() || !QTest::qWaitForWindowExposed(editor->locator()))
        return nullptr;
    return editor;
}

void EditorPlacesTest::firstStartPlacesThemSideBySide_data()
{
    QTest::addColumn<bool>("remembering");
    QTest::newRow("first start") << true;
    QTest::newRow("no places kept") << false;
}

void EditorPlacesTest::firstStartPlacesThemSideBySide()
{
    QFETCH(bool, remembering);
    // Fails early when the simulated screen is not in use, since the checks below would then say
    // little.
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), kWide);
    WorkingDirectory directory;
    QTemporaryDir settingsDir;
    QSettings settings(settingsDir.filePath("places.ini"), QSettings::IniFormat);

    auto editor = openBoth(directory, remembering ? &settings : nullptr);
    QVERIFY(editor);

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect editorFrame = editor->frameGeometry();
    const QRect locatorFrame = editor->locator()->frameGeometry();
    QVERIFY2(area.contains(editorFrame), qPrintable(Describe(editorFrame)));
    QVERIFY2(area.contains(locatorFrame), qPrintable(Describe(locatorFrame)));
    // QRect::right() is the last column inside the frame, so a greater left means that the two
    // frames share no column.
    QVERIFY2(locatorFrame.left() > editorFrame.right(),
             qPrintable(Describe(editorFrame) + " and " + Describe(locatorFrame)));
}

void EditorPlacesTest::placesAreKeptBetweenRuns_data()
{
    QTest::addColumn<QPoint>("editorPlace");
    QTest::addColumn<QPoint>("locatorPlace");
    QTest::addColumn<QPoint>("editorAfter");
    QTest::addColumn<QPoint>("locatorAfter");
    QTest::newRow("on the screen")
        << QPoint(40, 60) << QPoint(900, 300) << QPoint(40, 60) << QPoint(900, 300);
    // The frames overlap here, which shows that a kept place is not replaced by one beside the
    // editor.
    QTest::newRow("the locator over the editor, as the user left it")
        << QPoint(500, 100) << QPoint(520, 120) << QPoint(500, 100) << QPoint(520, 120);
    // Left on a screen that is gone by the next run: back at the edge of the one there is.
    QTest::newRow("on a screen no longer there")
        << QPoint(2500, 1500) << QPoint(-3000, 200) << QPoint(-1, -1) << QPoint(0, 200);
}

void EditorPlacesTest::placesAreKeptBetweenRuns()
{
    QFETCH(QPoint, editorPlace);
    QFETCH(QPoint, locatorPlace);
    QFETCH(QPoint, editorAfter);
    QFETCH(QPoint, locatorAfter);
    WorkingDirectory directory;
    QTemporaryDir settingsDir;
    const QString file = settingsDir.filePath("places.ini");
    {
        // The block ends the first run: the editor is destroyed before the settings, whose
        // destructor writes what is pending to the file for the second run to read.
        QSettings settings(file, QSettings::IniFormat);
        auto editor = openBoth(directory, &settings);
        QVERIFY(editor);
        editor->move(editorPlace);
        editor->locator()->move(locatorPlace);
        // Makes sure the platform really moved the window, even to a place off the screen;
        // otherwise the second run would prove nothing.
        QCOMPARE(editor->pos(), editorPlace);
        ClickButton(*editor, "Command2");
        QVERIFY(!editor->isVisible());
    }

    QSettings settings(file, QSettings::IniFormat);
    auto editor = openBoth(directory, &settings);
    QVERIFY(editor);

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // (-1, -1) marks a place that depends on the real frame size, unknown in the data function.
    // The + 1 is needed because right() and bottom() lie inside the area: with right() = 1919 and
    // a frame 425 wide, x is 1495.
    if (editorAfter == QPoint(-1, -1))
        editorAfter = QPoint(area.right() + 1 - editor->frameGeometry().width(),
                             area.bottom() + 1 - editor->frameGeometry().height());
    QCOMPARE(editor->pos(), editorAfter);
    QCOMPARE(editor->locator()->pos(), locatorAfter);
    QVERIFY(area.contains(editor->frameGeometry()));
    QVERIFY(area.contains(editor->locator()->frameGeometry()));
}

MENUMAKER_QTEST_MAIN(EditorPlacesTest)
#include "editor_places_test.moc"
