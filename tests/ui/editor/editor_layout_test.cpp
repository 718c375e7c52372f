// The editor's fixed layout shows every text whole at the default font, for every side and
// for the widest numbers the locator measures.

#include "editor_test_support.h"

#include <QGroupBox>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTest>

using namespace menumaker;
using namespace menumaker::ui;
using namespace menumaker::ui::testing;

namespace {

// QLineEdit keeps this many pixels free on each side of its text, inside its frame.
constexpr int kLineEditMargin = 2;

int TextWidth(const QWidget &widget, const QString &text)
{
    return widget.fontMetrics().horizontalAdvance(text);
}

int Room(const QPushButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

int Room(const QRadioButton &radio)
{
    QStyleOptionButton option;
    option.initFrom(&radio);
    option.text = radio.text();
    return radio.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &radio).width();
}

int Room(const QLineEdit &edit)
{
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth =
        edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    return edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit).width() -
           2 * kLineEditMargin;
}

int Room(const QGroupBox &group)
{
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label = group.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxLabel, &group);
    return group.rect().intersected(label).width();
}

} // namespace

class EditorLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void textsShowWhole_data();
    void textsShowWhole();
};

void EditorLayoutTest::textsShowWhole_data()
{
    QTest::addColumn<int>("side");
    QTest::newRow("USA") << kUsa;
    QTest::newRow("Britain") << kBritain;
    QTest::newRow("Axis") << kAxis;
}

void EditorLayoutTest::textsShowWhole()
{
    QFETCH(int, side);

    WorkingDirectory directory;
    auto editor = OpenEditor();
    QVERIFY(editor);
    ClickSide(*editor, side);

    for (const QPushButton *button : editor->findChildren<QPushButton *>())
        QVERIFY2(Room(*button) >= TextWidth(*button, button->text()), qPrintable(button->text()));
    for (const QRadioButton *radio : editor->findChildren<QRadioButton *>())
        QVERIFY2(Room(*radio) >= TextWidth(*radio, radio->text()), qPrintable(radio->text()));
    for (const QGroupBox *group : editor->findChildren<QGroupBox *>())
        QVERIFY2(Room(*group) >= TextWidth(*group, group->title()), qPrintable(group->title()));
    for (const QLabel *label : editor->findChildren<QLabel *>()) {
        if (label->isVisible())
            QVERIFY2(label->contentsRect().width() - qMax(label->indent(), 0) >=
                         TextWidth(*label, label->text()),
                     qPrintable(label->objectName()));
    }
    for (int row = 0; row < EditorModel::kRowCount; ++row) {
        const QLineEdit *caption = Field(*editor, row, RowField::Caption);
        QVERIFY2(Room(*caption) >= TextWidth(*caption, caption->text()),
                 qPrintable(caption->text()));
        for (RowField field : {RowField::Left, RowField::Top, RowField::Width, RowField::Height}) {
            const QLineEdit *value = Field(*editor, row, field);
            for (const QString &widest : {QString(" 640"), QString("-480")})
                QVERIFY2(Room(*value) >= TextWidth(*value, widest),
                         qPrintable(value->objectName()));
        }
    }
    const QLineEdit *pictureName = Control<QLineEdit>(*editor, "Text1");
    QVERIFY(Room(*pictureName) >= TextWidth(*pictureName, pictureName->text()));
}

QTEST_MAIN(EditorLayoutTest)
#include "editor_layout_test.moc"
