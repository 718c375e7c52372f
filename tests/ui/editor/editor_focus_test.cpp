// The keyboard focus shows on every control the Tab key reaches, with a mark that stands out
// from what it is drawn over by at least 3:1 (relative luminance, as WCAG measures contrast).

#include "editor_test_support.h"
#include "qt_test_main.h"

#include <QApplication>
#include <QTest>
#include <cmath>

using namespace menumaker;
using namespace menumaker::ui;
using namespace menumaker::ui::testing;

namespace {

double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb colour)
{
    return 0.2126 * Linear(qRed(colour)) + 0.7152 * Linear(qGreen(colour)) +
           0.0722 * Linear(qBlue(colour));
}

double Contrast(QRgb one, QRgb other)
{
    const double a = Luminance(one) + 0.05;
    const double b = Luminance(other) + 0.05;
    return a > b ? a / b : b / a;
}

// How many pixels the focus turned into a colour of at least `ratio` against what was there.
int MarkedPixels(const QImage &without, const QImage &with, double ratio)
{
    int marked = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (Contrast(without.pixel(x, y), with.pixel(x, y)) >= ratio)
                ++marked;
    return marked;
}

} // namespace

class EditorFocusTest : public QObject
{
    Q_OBJECT

private slots:
    void focusMarkStandsOut_data();
    void focusMarkStandsOut();
};

void EditorFocusTest::focusMarkStandsOut_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("current"); // the row label of the current row
    QTest::addColumn<bool>("files");

    QTest::newRow("side option") << "Option1_1" << false << true;
    QTest::newRow("file-type option") << "Option2_2" << false << true;
    QTest::newRow("file list") << "File1" << false << true;
    QTest::newRow("empty file list") << "File1" << false << false;
    QTest::newRow("row label") << "Label2_3" << false << true;
    QTest::newRow("label of the current row") << "Label2_3" << true << true;
    QTest::newRow("command") << "Command1" << false << true;
    QTest::newRow("caption field") << "Text2_3" << false << true;
    QTest::newRow("value field") << "Text4_3" << false << true;
}

void EditorFocusTest::focusMarkStandsOut()
{
    QFETCH(QString, control);
    QFETCH(bool, current);
    QFETCH(bool, files);

    WorkingDirectory directory;
    if (files) {
        QVERIFY(WriteImage(directory.path("a.bmp"), Qt::darkGreen, "BMP"));
        QVERIFY(WriteImage(directory.path("b.bmp"), Qt::darkGreen, "BMP"));
    }
    auto editor = OpenEditor();
    QVERIFY(editor);
    ClickSide(*editor, kAxis);
    if (current)
        ClickRowLabel(*editor, 3);
    QVERIFY(Activate(*editor));
    auto *widget = Control<QWidget>(*editor, control);
    QVERIFY(widget);

    Control<QWidget>(*editor, "Text6_10")->setFocus(Qt::TabFocusReason);
    const QImage without = widget->grab().toImage();
    widget->setFocus(Qt::TabFocusReason);
    QVERIFY(widget->hasFocus());
    const QImage with = widget->grab().toImage();
    QCOMPARE(with.size(), without.size());

    // At least as many pixels as a line along two sides of the control, with the contrast.
    const int marked = MarkedPixels(without, with, 3.0);
    QVERIFY2(marked >= with.width() + with.height(),
             qPrintable(QString("%1 pixels marked on %2 x %3")
                            .arg(marked)
                            .arg(with.width())
                            .arg(with.height())));
}

MENUMAKER_QTEST_MAIN(EditorFocusTest)
#include "editor_focus_test.moc"
