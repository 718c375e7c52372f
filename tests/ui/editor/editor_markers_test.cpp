// The markers on the picture show the table as it is now, whichever way it changed: a row with
// a rectangle has a marker over it with the row's caption, a row without one or hidden by the
// side has none, and the locator's title names the current row's caption.

#include "editor_test_support.h"
#include "formats/settings_file.h"
#include "qt_test_main.h"

#include <QLabel>
#include <QTest>

using namespace menumaker;
using namespace menumaker::ui;
using namespace menumaker::ui::testing;

namespace {

constexpr int kUnmeasuredRow = 3;
constexpr char kTitleSuffix[] = ":  Click and drag!  Right click when done";

QRect RectOfRow(int row)
{
    return {20 + 50 * (row % 6), 30 + 40 * row, 40 + row, 20};
}

// The Axis settings file of a table with a rectangle in every row but one.
bool WriteAxisSettings(const WorkingDirectory &directory)
{
    EditorModel model;
    model.SelectSide(Side::Axis);
    for (int row = 0; row < EditorModel::kRowCount; ++row)
        if (row != kUnmeasuredRow) {
            const QRect rect = RectOfRow(row);
            model.setRowRect(row, {rect.left(), rect.top(), rect.width(), rect.height()});
        }
    return SaveSettings(model.table(), directory.path(".").toStdString()).ok();
}

// An editor on Axis in `directory`, which holds the settings file above and a picture.
std::unique_ptr<MenuEditor> OpenOnAxis(const WorkingDirectory &directory)
{
    if (!WriteAxisSettings(directory) ||
        !WriteImage(directory.path("screen.bmp"), Qt::darkGray, "BMP"))
        return nullptr;
    auto editor = OpenEditor();
    if (editor)
        ClickSide(*editor, kAxis);
    return editor;
}

} // namespace

class EditorMarkersTest : public QObject
{
    Q_OBJECT

private slots:
    void loadSettingsDrawsEveryMarker_data();
    void loadSettingsDrawsEveryMarker();
    void aSideChangeShowsTheNewSidesRows();
};

void EditorMarkersTest::loadSettingsDrawsEveryMarker_data()
{
    QTest::addColumn<bool>("pictureFirst");
    QTest::newRow("locator open on a picture") << true;
    QTest::newRow("locator made after the load") << false;
}

void EditorMarkersTest::loadSettingsDrawsEveryMarker()
{
    QFETCH(bool, pictureFirst);
    WorkingDirectory directory;
    auto editor = OpenOnAxis(directory);
    QVERIFY(editor);
    if (pictureFirst) {
        ClickPattern(*editor, kBmp);
        QVERIFY(ClickFile(*editor, "screen.bmp"));
        // The row the file leaves empty was measured before: the load takes its marker away.
        ClickRowLabel(*editor, kUnmeasuredRow);
        Drag(*editor->locator(), 300, 400, 60, 30);
        QVERIFY(editor->locator()->marker(kUnmeasuredRow)->isVisible());
    }

    ClickButton(*editor, "Command3");
    QCOMPARE(TakeMessage(*editor), QString());
    if (!pictureFirst)
        ClickRowLabel(*editor, 0);

    RectangleLocator *locator = editor->locator();
    QVERIFY(locator);
    for (int row = 0; row < EditorModel::kRowCount; ++row) {
        const QLabel *marker = locator->marker(row);
        if (row == kUnmeasuredRow) {
            QVERIFY(marker->isHidden());
            continue;
        }
        QVERIFY2(!marker->isHidden(), qPrintable(QStringLiteral("row %1").arg(row + 1)));
        QCOMPARE(marker->geometry(), RectOfRow(row));
        QCOMPARE(marker->text(), Field(*editor, row, RowField::Caption)->text());
    }
}

void EditorMarkersTest::aSideChangeShowsTheNewSidesRows()
{
    WorkingDirectory directory;
    auto editor = OpenOnAxis(directory);
    QVERIFY(editor);
    ClickButton(*editor, "Command3");
    ClickPattern(*editor, kBmp);
    QVERIFY(ClickFile(*editor, "screen.bmp"));
    ClickRowLabel(*editor, 1);
    RectangleLocator *locator = editor->locator();
    QCOMPARE(locator->windowTitle(), QString("Bf 109G") + kTitleSuffix);
    QCOMPARE(locator->marker(6)->text(), QString("Bf 110G"));

    ClickSide(*editor, kUsa);

    const QStringList usa = {"P51 D", "P47 D", "P51 B",   "",        "P38 H", "P38 J",
                             "",      "",      "Germany", "Britain", "EXIT"};
    for (int row = 0; row < EditorModel::kRowCount; ++row) {
        const QLabel *marker = locator->marker(row);
        const bool shown = row != kUnmeasuredRow && row != 6 && row != 7;
        QCOMPARE(!marker->isHidden(), shown);
        if (shown) {
            QCOMPARE(marker->text(), usa.at(row));
            QCOMPARE(marker->geometry(), RectOfRow(row));
        }
    }
    QCOMPARE(locator->windowTitle(), QString("P47 D") + kTitleSuffix);

    // An edited caption is the marker's and the title's at once.
    TypeInto(Field(*editor, 1, RowField::Caption), "P47 N");
    QCOMPARE(locator->marker(1)->text(), QString("P47 N"));
    QCOMPARE(locator->windowTitle(), QString("P47 N") + kTitleSuffix);

    // Axis brings its two rows back, with their rectangles.
    ClickSide(*editor, kAxis);
    QVERIFY(!locator->marker(6)->isHidden());
    QCOMPARE(locator->marker(6)->geometry(), RectOfRow(6));
    QCOMPARE(locator->marker(6)->text(), QString("Bf 110G"));
    QCOMPARE(locator->windowTitle(), QString("Bf 109G") + kTitleSuffix);
}

MENUMAKER_QTEST_MAIN(EditorMarkersTest)
#include "editor_markers_test.moc"
