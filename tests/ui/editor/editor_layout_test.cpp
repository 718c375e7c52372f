// The editor's layout follows the desktop font: at every common size each text shows whole,
// for every side and for the widest numbers the locator measures, the column heading's letters
// stand over their columns, no control covers another and the window keeps its proportions.

#include "editor_test_support.h"
#include "qt_test_main.h"

#include <QApplication>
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

QRect TitleRect(const QGroupBox &group)
{
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label = group.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxLabel, &group);
    return group.rect().intersected(label);
}

int Room(const QGroupBox &group)
{
    return TitleRect(group).width();
}

int RoomDown(const QLineEdit &edit)
{
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth =
        edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    return edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit).height();
}

// The desktop font at `points` while it lives; the windows made meanwhile take it, and those
// open take it from the event loop, as they take a change of the desktop's font.
class DesktopFont
{
public:
    explicit DesktopFont(int points) : previous_(QApplication::font())
    {
        QFont font = previous_;
        font.setPointSize(points);
        QApplication::setFont(font);
        QCoreApplication::processEvents();
    }
    ~DesktopFont()
    {
        QApplication::setFont(previous_);
        QCoreApplication::processEvents();
    }

private:
    QFont previous_;
};

// An editor opened in a working directory of its own while the desktop font is `points`, with
// `side` chosen unless it is negative.
struct EditorAtFontSize
{
    explicit EditorAtFontSize(int points, int side = -1) : font(points), editor(OpenEditor())
    {
        if (editor && side >= 0)
            ClickSide(*editor, side);
    }

    DesktopFont font;
    WorkingDirectory directory;
    std::unique_ptr<MenuEditor> editor;
};

// The point sizes desktops commonly use; 9 is the one the layout was drawn for.
const QList<int> kFontSizes{8, 9, 10, 11, 13, 16};

void AddFontSizes()
{
    QTest::addColumn<int>("points");
    for (int points : kFontSizes)
        QTest::addRow("%d pt", points) << points;
}

// The horizontal runs of dark pixels in `band` of `image`: where the letters of a text are.
QList<std::pair<int, int>> InkRuns(const QImage &image, const QRect &band)
{
    QList<std::pair<int, int>> runs;
    bool inRun = false;
    for (int x = band.left(); x <= band.right(); ++x) {
        bool ink = false;
        for (int y = band.top(); y <= band.bottom() && !ink; ++y)
            ink = qGray(image.pixel(x, y)) < 128;
        if (ink && !inRun)
            runs.append({x, x});
        if (ink)
            runs.last().second = x;
        inRun = ink;
    }
    return runs;
}

} // namespace

class EditorLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void textsShowWhole_data();
    void textsShowWhole();
    void headingLettersStandOverTheirColumns_data() { AddFontSizes(); }
    void everyValueShowsWhole_data();
    void everyValueShowsWhole();
    void headingLettersStandOverTheirColumns();
    void noControlCoversAnother_data() { AddFontSizes(); }
    void noControlCoversAnother();
    void windowKeepsItsProportions_data() { AddFontSizes(); }
    void windowKeepsItsProportions();
    void followsAFontChangeWhileOpen();
};

void EditorLayoutTest::textsShowWhole_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("side");
    const std::array<std::pair<const char *, int>, 3> sides{
        {{"USA", kUsa}, {"Britain", kBritain}, {"Axis", kAxis}}};
    for (int points : kFontSizes)
        for (const auto &[name, side] : sides)
            QTest::addRow("%s %d pt", name, points) << points << side;
}

void EditorLayoutTest::textsShowWhole()
{
    QFETCH(int, points);
    QFETCH(int, side);

    EditorAtFontSize opened(points, side);
    const auto &editor = opened.editor;
    QVERIFY(editor);
    const int lineHeight = editor->fontMetrics().height();

    for (const QPushButton *button : editor->findChildren<QPushButton *>())
        QVERIFY2(Room(*button) >= TextWidth(*button, button->text()), qPrintable(button->text()));
    for (const QRadioButton *radio : editor->findChildren<QRadioButton *>()) {
        QVERIFY2(Room(*radio) >= TextWidth(*radio, radio->text()), qPrintable(radio->text()));
        QVERIFY2(radio->height() >= lineHeight, qPrintable(radio->text()));
    }
    // The column heading draws its letters over the columns (see below).
    const QGroupBox *frame2 = Control<QGroupBox>(*editor, "Frame2");
    QVERIFY(Room(*frame2) >= TextWidth(*frame2, frame2->title()));
    for (const QLabel *label : editor->findChildren<QLabel *>()) {
        if (label->isVisible()) {
            QVERIFY2(label->contentsRect().width() - qMax(label->indent(), 0) >=
                         TextWidth(*label, label->text()),
                     qPrintable(label->objectName()));
            QVERIFY2(label->contentsRect().height() >= lineHeight, qPrintable(label->objectName()));
        }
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
    for (const QLineEdit *edit : editor->findChildren<QLineEdit *>())
        QVERIFY2(RoomDown(*edit) >= lineHeight, qPrintable(edit->objectName()));
    const QLineEdit *pictureName = Control<QLineEdit>(*editor, "Text1");
    QVERIFY(Room(*pictureName) >= TextWidth(*pictureName, pictureName->text()));
}

void EditorLayoutTest::everyValueShowsWhole_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("value");
    for (int points : kFontSizes)
        for (int value : {65535, 10000, 640, 0})
            QTest::addRow("%d at %d pt", value, points) << points << value;
}

// Any value a menu file holds, as reading one puts it into the fields, shows whole, not
// scrolled to its last digits, also after the desktop font changed; one that fits keeps the
// window's font.
void EditorLayoutTest::everyValueShowsWhole()
{
    QFETCH(int, points);
    QFETCH(int, value);

    EditorAtFontSize opened(kFontSizes.constFirst(), kAxis);
    const auto &editor = opened.editor;
    QVERIFY(editor);
    for (const int row : {0, 7, 8, 10})
        editor->model().setRowRect(row, {value, value, value, value});
    const DesktopFont font(points);
    QTRY_COMPARE(editor->font().pointSize(), points);
    for (const int row : {0, 7, 8, 10}) {
        for (RowField field : {RowField::Left, RowField::Top, RowField::Width, RowField::Height}) {
            QLineEdit *edit = Field(*editor, row, field);
            QCOMPARE(edit->text(), QString(" %1").arg(value));
            QVERIFY2(Room(*edit) >= TextWidth(*edit, edit->text()), qPrintable(edit->objectName()));
            if (value <= 640)
                QCOMPARE(edit->font(), editor->font());
        }
    }
}

void EditorLayoutTest::headingLettersStandOverTheirColumns()
{
    QFETCH(int, points);

    EditorAtFontSize opened(points, kAxis);
    const auto &editor = opened.editor;
    QVERIFY(editor);
    QGroupBox *heading = Control<QGroupBox>(*editor, "Frame3");
    // What a screen reader reads stays the heading as it was written.
    QCOMPARE(heading->title(), QString("      L        T       W       H"));

    const QImage image = heading->grab().toImage();
    const QList<std::pair<int, int>> letters = InkRuns(image, TitleRect(*heading));
    QCOMPARE(letters.size(), 4);
    const std::array<RowField, 4> columns{RowField::Left, RowField::Top, RowField::Width,
                                          RowField::Height};
    for (int row : {0, 7, 8, 10}) {
        for (int column = 0; column < 4; ++column) {
            // The letter's middle lies in the middle half of every field of its column.
            const QRect field = Field(*editor, row, columns[column])->geometry();
            const double middle = (letters[column].first + letters[column].second) / 2.0;
            QVERIFY2(middle >= field.left() + field.width() / 4.0 &&
                         middle <= field.right() - field.width() / 4.0,
                     qPrintable(QString("letter %1 at %2, field %3..%4")
                                    .arg(column)
                                    .arg(middle)
                                    .arg(field.left())
                                    .arg(field.right())));
        }
    }
}

void EditorLayoutTest::noControlCoversAnother()
{
    QFETCH(int, points);

    EditorAtFontSize opened(points, kAxis);
    const auto &editor = opened.editor;
    QVERIFY(editor);

    QList<QWidget *> containers{editor.get()};
    for (const char *frame : {"Frame1", "Frame2", "Frame3", "Frame4"})
        containers << Control<QWidget>(*editor, frame);
    for (QWidget *container : containers) {
        QList<QWidget *> shown;
        for (QWidget *child : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && child->isVisibleTo(editor.get()))
                shown << child;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            QVERIFY2(container->rect().contains(shown[i]->geometry()),
                     qPrintable(shown[i]->objectName()));
            for (qsizetype j = i + 1; j < shown.size(); ++j)
                QVERIFY2(!shown[i]->geometry().intersects(shown[j]->geometry()),
                         qPrintable(shown[i]->objectName() + " / " + shown[j]->objectName()));
        }
    }
}

void EditorLayoutTest::windowKeepsItsProportions()
{
    QFETCH(int, points);

    EditorAtFontSize opened(points);
    const auto &editor = opened.editor;
    QVERIFY(editor);

    // The client area is 5100 x 5208 twips; the font it was drawn for gives 12 twips a pixel.
    const QWidget *client = editor->findChild<QWidget *>("ClientArea");
    QVERIFY(client);
    if (points == 9)
        QCOMPARE(client->size(), QSize(425, 434));
    QVERIFY2(qAbs(client->width() * 5208.0 / 5100 - client->height()) <= 1.0,
             qPrintable(QString("%1 x %2").arg(client->width()).arg(client->height())));
    // Larger letters, a larger window.
    QVERIFY(client->width() + 1 >= 425.0 * editor->fontMetrics().height() / 14);
}

void EditorLayoutTest::followsAFontChangeWhileOpen()
{
    EditorAtFontSize opened(9, kBritain);
    const auto &editor = opened.editor;
    QVERIFY(editor);
    const QSize designed = editor->size();
    QSize larger;
    {
        DesktopFont desktop(13);
        auto fresh = OpenEditor();
        QVERIFY(fresh);
        larger = fresh->size();
        // The open window is laid out again as one opened at that size.
        // The frame around the client area follows once the events are through.
        QTRY_COMPARE(editor->size(), larger);
        const QPushButton *make = Control<QPushButton>(*editor, "Command1");
        QVERIFY(Room(*make) >= TextWidth(*make, make->text()));
        QCOMPARE(Control<QLineEdit>(*editor, "Text3_8")->geometry(),
                 Control<QLineEdit>(*fresh, "Text3_8")->geometry());
    }
    QVERIFY(larger.width() > designed.width());
    QTRY_COMPARE(editor->size(), designed);
}

MENUMAKER_QTEST_MAIN(EditorLayoutTest)
#include "editor_layout_test.moc"
