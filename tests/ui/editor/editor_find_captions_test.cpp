// Edit > Find Captions measures every row on the chosen picture, from the editor.

#include "editor_test_support.h"
#include "qt_test_main.h"

#include <QAction>
#include <QThreadPool>

using namespace menumaker;
using namespace menumaker::ui;
using namespace menumaker::ui::testing;

namespace {

// Long enough for Tesseract under the sanitizers.
constexpr int kSearchTimeout = 120000;

QRect FieldsRect(const MenuEditor &editor, int row)
{
    return QRect(Field(editor, row, RowField::Left)->text().toInt(),
                 Field(editor, row, RowField::Top)->text().toInt(),
                 Field(editor, row, RowField::Width)->text().toInt(),
                 Field(editor, row, RowField::Height)->text().toInt());
}

bool Near(const QRect &a, const QRect &b)
{
    const QMargins apart(a.left() - b.left(), a.top() - b.top(), a.right() - b.right(),
                         a.bottom() - b.bottom());
    return std::abs(apart.left()) <= 2 && std::abs(apart.top()) <= 2 &&
           std::abs(apart.right()) <= 2 && std::abs(apart.bottom()) <= 2;
}

} // namespace

class EditorFindCaptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QThreadPool::globalInstance()->waitForDone(); }

    void findCaptionsFillsEveryRow()
    {
        WorkingDirectory directory;
        QVERIFY(QFile::copy(QStringLiteral(MENUMAKER_EXAMPLES_DIR "/hangarg.bmp"),
                            directory.path("hangarg.bmp")));
        auto editor = OpenEditor();
        QVERIFY(editor);
        auto *find = editor->findChild<QAction *>("FindCaptionsAction");
        QVERIFY(find);
        ClickSide(*editor, kAxis);
        QVERIFY(!find->isEnabled());
        QVERIFY(ClickFile(*editor, "hangarg.bmp"));
        QVERIFY(find->isEnabled());

        QTest::keyClick(editor.get(), Qt::Key_F, Qt::ControlModifier);
        RectangleLocator *locator = editor->locator();
        QVERIFY(locator->isVisible());
        QVERIFY(locator->isFindingCaptions());
        QVERIFY(!find->isEnabled());
        QCOMPARE(editor->cursor().shape(), Qt::WaitCursor);
        QCOMPARE(locator->cursor().shape(), Qt::WaitCursor);
        QTRY_VERIFY_WITH_TIMEOUT(!locator->isFindingCaptions(), kSearchTimeout);

        QVERIFY(find->isEnabled());
        QCOMPARE(editor->cursor().shape(), Qt::ArrowCursor);
        for (int row = 0; row < EditorModel::kRowCount; ++row) {
            QVERIFY2(Near(FieldsRect(*editor, row), ExampleCaptionBox(row)),
                     qPrintable(QString::number(row)));
            QCOMPARE(Field(*editor, row, RowField::Left)->text().front(), QLatin1Char(' '));
            QCOMPARE(locator->marker(row)->geometry(), FieldsRect(*editor, row));
        }
        // Every row found: nothing to say.
        QVERIFY(!locator->findChild<QMessageBox *>());

        // One step of the editor's undo takes every row back.
        editor->findChild<QAction *>("UndoAction")->trigger();
        for (int row = 0; row < EditorModel::kRowCount; ++row)
            QCOMPARE(Field(*editor, row, RowField::Left)->text(), QString());
    }
};

MENUMAKER_QTEST_MAIN(EditorFindCaptionsTest)
#include "editor_find_captions_test.moc"
