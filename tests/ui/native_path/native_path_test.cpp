// Names go from the system to Qt's strings and back byte for byte, and read as text where
// they are text.

#include "qt_test_main.h"
#include "ui/native_path/native_path.h"

#include <QTest>
#include <string>

using namespace menumaker::ui;

class NativePathTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
};

void NativePathTest::roundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text"); // as it reads, where the bytes are valid UTF-8

    QTest::newRow("ASCII") << QByteArray("shots/hangarg.bmp") << QString("shots/hangarg.bmp");
    QTest::newRow("two-byte letters") << QByteArray("Bild \xC3\x84.bmp") << QString("Bild Ä.bmp");
    QTest::newRow("beyond the first plane")
        << QByteArray("\xF0\x9F\x9B\xA9.gif") << QString::fromUtf8("\xF0\x9F\x9B\xA9.gif");
    // From here on the bytes are not valid UTF-8. The empty text marks that, and roundTrip then
    // takes its other check.
    QTest::newRow("bytes FF FE") << QByteArray("\xFF\xFE") << QString();
    QTest::newRow("Latin-1 folder") << QByteArray("caf\xE9/a.bmp") << QString();
    QTest::newRow("sequence cut short") << QByteArray("a\xC3") << QString();
    // ED A0 80 would decode to U+D800, half of a surrogate pair, which UTF-8 does not allow on its
    // own.
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80x") << QString();
    // C0 AF spells "/" in two bytes, while UTF-8 accepts only the shortest form.
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << QString();
}

void NativePathTest::roundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const std::filesystem::path path(bytes.toStdString());

    const QString carried = FromNativePath(path);
    QCOMPARE(QByteArray::fromStdString(ToNativePath(carried).native()), bytes);
    // Valid names must read as their text. For the rest, plain fromUtf8 puts U+FFFD in place of
    // bad bytes and so loses them; the carried string has to differ from that result.
    if (!text.isEmpty())
        QCOMPARE(carried, text);
    else
        QVERIFY(QString::fromUtf8(bytes) != carried);
}

MENUMAKER_QTEST_GUILESS_MAIN(NativePathTest)
#include "native_path_test.moc"
