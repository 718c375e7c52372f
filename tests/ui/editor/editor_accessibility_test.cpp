// What assistive technology reads from the editor: names that hold the visible texts, and row
// labels that are buttons, can be pressed and tell which row is current.

#include "editor_test_support.h"
#include "qt_test_main.h"
#include "ui/locator/locator_keys.h"
#include "ui/locator/picture_view.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <set>

using namespace menumaker;
using namespace menumaker::ui;
using namespace menumaker::ui::testing;

namespace {

// Qt owns the returned interface and keeps it in its own cache, so callers must not delete it. A
// missing widget gives null; the tests that look a control up by name or row check for that before
// they read from it.
QAccessibleInterface *Accessible(QWidget *widget)
{
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

// The events assistive technology is sent while it lives: the object and the kind of each.
class HeardEvents
{
public:
    // The handler goes in last, so whatever switching accessibility on sends is not recorded.
    HeardEvents()
    {
        // The list is static and outlives each object of this class, so what an earlier one heard
        // has to go first.
        heard().clear();
        // As a screen reader would: without one, no event is sent at all.
        if (QPlatformAccessibility *accessibility =
                QGuiApplicationPrivate::platformIntegration()->accessibility())
            accessibility->setActive(true);
        // An update handler is a plain function pointer, so the lambda cannot capture this object.
        // That is why the events go to a static list and not to a member.
        previous_ = QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
            heard().push_back({event->object(), event->type()});
        });
    }
    ~HeardEvents()
    {
        // The former handler is back before accessibility is switched off, so nothing sent while
        // switching off reaches the list.
        QAccessible::installUpdateHandler(previous_);
        if (QPlatformAccessibility *accessibility =
                QGuiApplicationPrivate::platformIntegration()->accessibility())
            accessibility->setActive(false);
    }
    // A platform plugin may offer no accessibility at all. A test that needs events asks here
    // first and skips itself, as it would otherwise wait for events that cannot come.
    static bool possible()
    {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }

    // One list serves every object of this class, so only one may live at a time: a second would
    // clear the first one's events and take over its handler. The object pointers are not owned
    // and are good only while the widgets live.
    static std::vector<std::pair<QObject *, QAccessible::Event>> &heard()
    {
        static std::vector<std::pair<QObject *, QAccessible::Event>> events;
        return events;
    }

    // The objects of the events of `types` since the last call.
    std::set<QObject *> take(std::initializer_list<QAccessible::Event> types)
    {
        // A set, as one change may send several events for the same object, and the tests ask only
        // which objects spoke.
        std::set<QObject *> objects;
        for (const auto &[object, type] : heard())
            if (std::find(types.begin(), types.end(), type) != types.end())
                objects.insert(object);
        // Events of the kinds not asked for are dropped too, so take({}) returns nothing and
        // simply forgets all that was heard so far.
        heard().clear();
        return objects;
    }

private:
    QAccessible::UpdateHandler previous_ = nullptr;
};

} // namespace

class EditorAccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void namesHoldTheVisibleText_data();
    void namesHoldTheVisibleText();
    void rowLabelsArePressableButtons_data();
    void rowLabelsArePressableButtons();
    void currentRowLabelIsSelected();
    void bothWindowsAreWindows();
    void locatorLinesAreRead();
    void pictureDescriptionNamesTheKeys();
    void undoAnnouncesOnlyWhatChanged();
};

void EditorAccessibilityTest::namesHoldTheVisibleText_data()
{
    QTest::addColumn<int>("side"); // -1: none
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("visible"); // what the screen shows on or for the control

    // The two spaces are part of the button's text, which is compared exactly.
    QTest::newRow("make command") << -1 << "Command1"
                                  << "Make  .mnu file";
    QTest::newRow("load command") << kAxis << "Command3"
                                  << "Load settings";
    QTest::newRow("exit command") << -1 << "Command2"
                                  << "Exit";
    QTest::newRow("picture name label") << -1 << "Label1"
                                        << "Picfile Name";
    QTest::newRow("picture name field") << kUsa << "Text1"
                                        << "Picfile Name";
    QTest::newRow("USA") << -1 << "Option1_0"
                         << "USA";
    QTest::newRow("Britain") << -1 << "Option1_1"
                             << "Britain";
    QTest::newRow("Axis") << -1 << "Option1_2"
                          << "Axis";
    QTest::newRow("bitmaps") << -1 << "Option2_0"
                             << ".BMP";
    QTest::newRow("JPEG") << -1 << "Option2_1"
                          << ".JPG";
    QTest::newRow("GIF") << -1 << "Option2_2"
                         << ".GIF";
    QTest::newRow("all files") << -1 << "Option2_3"
                               << "All";
    // The number after "Label2_" counts rows from 0, and a row's caption depends on the side, so
    // these rows of data each name one.
    QTest::newRow("aircraft row label") << kAxis << "Label2_1"
                                        << "Bf 109G";
    QTest::newRow("other side row label") << kBritain << "Label2_8"
                                          << "Germany";
    QTest::newRow("exit row label") << kUsa << "Label2_10"
                                    << "EXIT";
}

// The name has to contain the visible text but may say more. The visible text itself is then
// checked against the control, so that the data cannot drift away from the screen: a button or
// label by its own text, and the text field by being the buddy of Label1, whose text is checked in
// a data row of its own.
void EditorAccessibilityTest::namesHoldTheVisibleText()
{
    QFETCH(int, side);
    QFETCH(QString, control);
    QFETCH(QString, visible);

    // Declared before the editor, so it is destroyed after it.
    WorkingDirectory directory;
    auto editor = OpenOnSide(directory, side);
    QVERIFY(editor);
    QWidget *widget = Control<QWidget>(*editor, control);
    QAccessibleInterface *accessible = Accessible(widget);
    QVERIFY(accessible);

    const QString name = accessible->text(QAccessible::Name);
    QVERIFY2(name.contains(visible), qPrintable(name));
    // The text is what the control shows, or what its label shows for it.
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        QCOMPARE(button->text(), visible);
    else if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), visible);
    else
        QCOMPARE(Control<QLabel>(*editor, "Label1")->buddy(), widget);
}

void EditorAccessibilityTest::rowLabelsArePressableButtons_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("name");

    QTest::newRow("first row, picture chosen") << kAxis << 0 << true << "Bf 109K";
    QTest::newRow("side row, no picture") << kAxis << 9 << false << "USA";
    // This row has no caption on the USA side, so its name falls back to its number counted from
    // 1: row 7 reads "Row 8".
    QTest::newRow("blank row on USA") << kUsa << 7 << true << "Row 8";
}

// The label is pressed through the accessibility action alone, with no mouse or key event, and
// must do what a click does: make its row current and, if a picture is chosen, show the locator.
void EditorAccessibilityTest::rowLabelsArePressableButtons()
{
    QFETCH(int, side);
    QFETCH(int, row);
    QFETCH(bool, picture);
    QFETCH(QString, name);

    WorkingDirectory directory;
    auto editor = OpenOnSide(directory, side, picture);
    QVERIFY(editor);
    QAccessibleInterface *accessible = Accessible(Label(*editor, row));
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Button);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QVERIFY(accessible->state().focusable);

    QAccessibleActionInterface *actions = accessible->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The row becomes current with or without a picture.
    QCOMPARE(editor->model().currentRow(), row);
    // The locator object exists in both cases; only whether it shows depends on the picture.
    QVERIFY(editor->locator());
    QCOMPARE(editor->locator()->isVisible(), picture);
}

void EditorAccessibilityTest::currentRowLabelIsSelected()
{
    WorkingDirectory directory;
    auto editor = OpenOnSide(directory, kAxis);
    QVERIFY(editor);
    // The clicks go down the table and back up. All rows are read after each one, so the label
    // left behind must also lose its mark: after the click on 10, row 4 has to read as not
    // selected.
    for (int clicked : {4, 10, 0}) {
        ClickRowLabel(*editor, clicked);
        for (int row = 0; row < EditorModel::kRowCount; ++row) {
            const QAccessible::State state = Accessible(Label(*editor, row))->state();
            QVERIFY(state.selectable);
            // The state's flags are bit-fields, so the flag is turned into a bool to compare like
            // with like.
            QCOMPARE(bool(state.selected), row == clicked);
        }
    }
}

void EditorAccessibilityTest::bothWindowsAreWindows()
{
    EditorWithLocator opened(kAxis, 0);
    QVERIFY(opened.locator);
    QCOMPARE(Accessible(opened.editor.get())->role(), QAccessible::Window);
    QCOMPARE(Accessible(opened.locator)->role(), QAccessible::Window);
}

void EditorAccessibilityTest::locatorLinesAreRead()
{
    EditorWithLocator opened(kAxis, 0);
    QVERIFY(opened.locator);
    // The key line is read as it shows.
    auto *hint = Control<QLabel>(*opened.locator, "KeyHint");
    // Without this, an empty hint with an empty name would pass the comparison below.
    QVERIFY(!hint->text().isEmpty());
    QCOMPARE(Accessible(hint)->text(QAccessible::Name), hint->text());

    // The position readout says what it is, with the position under the cursor or without.
    auto *position = Control<QLabel>(*opened.locator, "Position");
    // Read before the mouse moves, as the later name must start with this one.
    const QString idle = Accessible(position)->text(QAccessible::Name);
    QVERIFY(!idle.isEmpty());
    // The event goes to the window, so the point in the picture is mapped to the window's
    // coordinates first.
    QTest::mouseMove(opened.locator->windowHandle(),
                     opened.locator->view()->mapTo(opened.locator, QPoint(120, 45)));
    QVERIFY(!position->text().isEmpty());
    const QString pointed = Accessible(position)->text(QAccessible::Name);
    QVERIFY2(pointed.startsWith(idle) && pointed.contains(position->text()), qPrintable(pointed));
}

void EditorAccessibilityTest::pictureDescriptionNamesTheKeys()
{
    EditorWithLocator opened(kAxis, 0);
    QVERIFY(opened.locator);
    const QString description = Accessible(opened.locator->view())->text(QAccessible::Description);
    // Walking the locator's own key table makes a newly named key fail here until the description
    // mentions it. Strokes not marked as named are not required.
    for (const LocatorKey &key : LocatorKeys())
        for (const LocatorKeyStroke &stroke : key.strokes)
            if (stroke.named) {
                // Native text, as the same keys are written differently from one platform to
                // another.
                const QString name =
                    QKeySequence(stroke.combination).toString(QKeySequence::NativeText);
                QVERIFY2(description.contains(name), qPrintable(name + " in " + description));
            }
    QVERIFY2(description.contains("Drag"), qPrintable(description));
}

// After a drag on row 2 is undone, exactly five objects may speak: the picture view and the row's
// four number fields. One more is noise to a listener, and one fewer is a change not told.
void EditorAccessibilityTest::undoAnnouncesOnlyWhatChanged()
{
    if (!HeardEvents::possible())
        QSKIP("this platform has no accessibility");
    EditorWithLocator opened(kAxis, 2);
    QVERIFY(opened.locator);
    // Made after the windows, so their opening is not heard, and destroyed before them, so neither
    // is their closing.
    HeardEvents events;
    Drag(*opened.locator, 100, 50, 160, 30);
    // Forgets the events of the drag itself, which fills the same fields that the undo empties.
    events.take({});

    QTest::keyClick(opened.locator, Qt::Key_Z, Qt::ControlModifier);
    // Shows that the undo took place, so the events below are really its own.
    QCOMPARE(Field(*opened.editor, 2, RowField::Left)->text(), QString());

    // Only changes of name, description, value or text count; other kinds, such as focus, are left
    // out.
    const std::set<QObject *> named = events.take(
        {QAccessible::NameChanged, QAccessible::DescriptionChanged, QAccessible::ValueChanged,
         QAccessible::TextUpdated, QAccessible::TextInserted, QAccessible::TextRemoved});
    std::set<QObject *> expected{opened.locator->view()};
    for (RowField field : {RowField::Left, RowField::Top, RowField::Width, RowField::Height})
        expected.insert(Field(*opened.editor, 2, field));
    // Used only in the failure message; an object without a name appears as its class.
    QStringList heard;
    for (QObject *object : named)
        heard << (object->objectName().isEmpty() ? object->metaObject()->className()
                                                 : object->objectName());
    QVERIFY2(named == expected, qPrintable(heard.join(' ')));
}

MENUMAKER_QTEST_MAIN(EditorAccessibilityTest)
#include "editor_accessibility_test.moc"
