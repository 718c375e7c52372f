/*
 * Writes sound and damaged image files into a temporary folder, has the locator show them, and
 * checks either the picture or the reason for refusing it. The helpers assemble BMP and GIF bytes
 * by hand where Qt has no writer for the variant, and cut or alter them to make the broken ones.
 * Before each test a good picture is shown and one rectangle dragged, so that a refusal can be
 * seen to remove the picture and leave the markers alone. ShowImageFile hands back an empty string
 * for a picture that was accepted and the reason otherwise, and the same reason must appear in
 * Label1.
 */
#include "locator_test_support.h"
#include "model/editor_model.h"
#include "qt_test_main.h"
#include "ui/locator/picture_view.h"
#include "ui/locator/rectangle_locator.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QImageWriter>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace locator_test;

namespace {

// A size at or beyond the end gives the bytes back whole, so a caller has to pass less than the
// length to get a broken file.
QByteArray CutTo(const QByteArray &bytes, qsizetype size)
{
    return bytes.left(size);
}

// An indexed image of `colours` colours in stripes and steps, so runs of equal pixels occur.
QImage Indexed(int width, int height, int colours)
{
    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> table;
    // Red rises and green falls with the index. Blue steps by 37, which is odd, so it does not
    // repeat within 256 entries: no two indexes share a colour, and a wrongly decoded index shows
    // as a wrong pixel.
    for (int i = 0; i < colours; ++i)
        table << qRgb(i * 255 / colours, 255 - i * 255 / colours, (i * 37) % 256);
    image.setColorTable(table);
    // The index changes after five pixels and shifts by three from row to row. With 16 colours,
    // row 1 begins 3 3 3 3 3 4.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, uint((x / 5 + y * 3) % colours));
    return image;
}

// A run-length coded BMP of an indexed image, as paint programs write it: runs of equal
// pixels, bottom row first, a line end after each row but the last, then the end code.
QByteArray RunLengthBmp(const QImage &image, bool fourBit, bool endCode = true)
{
    QByteArray data;
    for (int y = image.height() - 1; y >= 0; --y) {
        int x = 0;
        while (x < image.width()) {
            const int index = image.pixelIndex(x, y);
            int run = 1;
            // The count has to fit into one byte, so a longer run is split; the next pair goes on
            // where this one stopped.
            while (x + run < image.width() && run < 254 && image.pixelIndex(x + run, y) == index)
                ++run;
            data += char(run);
            // With four bits the byte holds two pixels that are used in turn, so the index goes
            // into both halves: index 5 becomes 0x55.
            data += char(fourBit ? index << 4 | index : index);
            x += run;
        }
        // Two zeros end a row, zero and one end the picture. Without the end code the last row
        // gets a line end too, so the data stops at a row boundary with no other sign that it is
        // complete.
        if (y > 0 || !endCode) {
            data += '\0';
            data += '\0';
        }
    }
    if (endCode) {
        data += '\0';
        data += '\1';
    }
    // The headers come last because they state the length of the coded data. In a BMP, compression
    // 2 is run-length coding with four bits and 1 the one with eight.
    return BmpHeaders(image.width(), image.height(), fourBit ? 4 : 8, fourBit ? 2 : 1,
                      quint32(data.size()), image.colorTable()) +
           data;
}

// `bmp`, written bottom-up by Qt, turned into a top-down BMP of the same picture.
QByteArray TopDown(const QByteArray &bmp)
{
    QDataStream in(bmp);
    in.setByteOrder(QDataStream::LittleEndian);
    quint32 offset = 0;
    qint32 width = 0;
    qint32 height = 0;
    quint16 planes = 0;
    quint16 bitCount = 0;
    // The pixel offset stands at byte 10. Skipping the size of the second header after it leads to
    // the width at byte 18, the height at 22 and the bit count at 28.
    in.skipRawData(10);
    in >> offset;
    in.skipRawData(4);
    in >> width >> height >> planes >> bitCount;
    // BMP rows are padded to a multiple of four bytes. At 24 bits, 101 pixels take 303 bytes:
    // (2424 + 31) / 32 is 76, times 4 is 304.
    const int rowBytes = (width * bitCount + 31) / 32 * 4;
    QByteArray result = bmp.left(offset);
    const qint32 negated = -height;
    // A negative height is what marks a BMP as top-down. It is written lowest byte first: 480
    // becomes -480, stored as 20 FE FF FF.
    for (int i = 0; i < 4; ++i)
        result[22 + i] = char(quint32(negated) >> (8 * i));
    // The source has its bottom row first, so the last row in the file is the top of the picture.
    // Rows are copied with their padding, which keeps the length the same.
    for (int row = height - 1; row >= 0; --row)
        result += bmp.mid(offset + row * rowBytes, rowBytes);
    return result;
}

// A GIF of an indexed image of at most 128 colours. The LZW codes are 8 bits wide: every pixel
// goes out as its own code, with a clear code often enough that the code width never grows.
QByteArray Gif(const QImage &image, bool extensions = false)
{
    // Indexes 0 to 127 stand for colours and the next two codes for clear and end. An image with
    // more colours would have pixels taken for these codes.
    constexpr int kColours = 128;
    constexpr char kClear = char(kColours);
    constexpr char kEnd = char(kColours + 1);
    QByteArray bytes("GIF89a");
    QDataStream out(&bytes, QIODevice::WriteOnly | QIODevice::Append);
    out.setByteOrder(QDataStream::LittleEndian);
    // The flag byte announces a global colour table of 2^(6 + 1) = 128 entries.
    out << quint16(image.width()) << quint16(image.height()) << quint8(0x80 | 6) << quint8(0)
        << quint8(0);
    // Missing colours are filled up with black, because the table must have the announced length
    // and WithDeclaredSize() counts on its 384 bytes.
    for (int i = 0; i < kColours; ++i) {
        const QRgb colour = i < image.colorCount() ? image.color(i) : qRgb(0, 0, 0);
        out << quint8(qRed(colour)) << quint8(qGreen(colour)) << quint8(qBlue(colour));
    }
    if (extensions) {
        // A graphic control block of four data bytes, closed by a zero. The comment after it is a
        // single block, so its length must fit into one byte.
        out.writeRawData("\x21\xF9\x04\x00\x00\x00\x00\x00", 8);
        const QByteArray comment("made by hand");
        out << quint8(0x21) << quint8(0xFE) << quint8(comment.size());
        out.writeRawData(comment.constData(), int(comment.size()));
        out << quint8(0);
    }
    // No colour table of its own and no interlacing. The closing 7 is the smallest code size; the
    // codes start one bit wider, at 8, which makes each code exactly one byte.
    out << quint8(0x2C) << quint16(0) << quint16(0) << quint16(image.width())
        << quint16(image.height()) << quint8(0) << quint8(7);
    QByteArray codes(1, kClear);
    int sinceClear = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // A decoder adds a table entry for nearly each code, from 130 on, and goes to nine
            // bits when it reaches 256. At most 100 pixels stand between two clear codes, so the
            // table ends below 230 and the width holds.
            if (++sinceClear == 100) {
                codes += kClear;
                sinceClear = 0;
            }
            codes += char(image.pixelIndex(x, y));
        }
    codes += kEnd;
    // GIF data comes in blocks with a one-byte length, so 255 bytes is the most a block can take.
    // A block of length zero ends the data, and 0x3B ends the file.
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        out << quint8(block.size());
        out.writeRawData(block.constData(), int(block.size()));
    }
    out << quint8(0) << quint8(0x3B);
    return bytes;
}

// `gif`, a GIF of one image made by Gif(), with the screen and the image claiming `width` x
// `height` pixels.
QByteArray WithDeclaredSize(QByteArray gif, quint16 width, quint16 height)
{
    // The signature and screen fields take 13 bytes, the colours 3 * 128 = 384, and the separator
    // with the image's position 5, giving byte 402. Extensions would push the image further back,
    // so `gif` must be made without them.
    constexpr int kImageSizeAt = 13 + 3 * 128 + 5;
    for (int at : {6, kImageSizeAt}) {
        // Lowest byte first: 60000 is 0xEA60 and goes in as 60 EA. The pixel data stays as it was,
        // far too little for the claimed size.
        gif[at] = char(width & 0xFF);
        gif[at + 1] = char(width >> 8);
        gif[at + 2] = char(height & 0xFF);
        gif[at + 3] = char(height >> 8);
    }
    return gif;
}

// JPEG loses detail, so the picture to expect is what Qt decodes from the same bytes, not the
// image they were saved from. Bytes that Qt cannot read give a null image.
QImage Decoded(const QByteArray &bytes)
{
    return QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
}

} // namespace

class LocatorBadImageTest : public LocatorTest
{
    Q_OBJECT

private slots:
    // Sets up what a refusal is measured against: a picture on show and a marker in row 0. The
    // drag needs the window exposed first, and its numbers return in whatIsAmiss(), so the two
    // must change together.
    void init()
    {
        QVERIFY(dir_.isValid());
        QVERIFY(openLocator(Side::Usa, false));
        QVERIFY(previous_.save(dir_.filePath("previous.png")));
        QCOMPARE(ShowImageFile(*locator_, dir_.filePath("previous.png")), QString());
        locator_->show();
        QVERIFY(QTest::qWaitForWindowExposed(locator_.get()));
        Drag(locator_->view(), {30, 40}, {130, 70});
        QVERIFY(locator_->marker(0)->isVisible());
    }
    void cleanup()
    {
        // Keeps the folder after a failure, so the offending file can be looked at. The setting is
        // not taken back, and later tests write into the same folder.
        if (QTest::currentTestFailed())
            dir_.setAutoRemove(false);
        closeLocator();
    }

    void brokenImageIsRefusedWithAReason_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reasonPart");

        const QImage pattern = PatternImage(640, 480);
        const QByteArray bmp = Saved(pattern, "bmp");
        const QByteArray paletted = Saved(Indexed(101, 7, 256), "bmp");
        const QByteArray rle8 = RunLengthBmp(Indexed(101, 20, 200), false);
        const QByteArray jpeg = Saved(pattern, "jpeg");
        const QByteArray progressive = Saved(pattern, "jpeg", true);
        const QByteArray gif = Gif(Indexed(320, 240, 128));

        QTest::newRow("empty bmp") << "empty.bmp" << QByteArray() << "empty";
        QTest::newRow("empty jpeg") << "empty.jpg" << QByteArray() << "empty";
        QTest::newRow("empty gif") << "empty.gif" << QByteArray() << "empty";

        QTest::newRow("bmp cut in its pixels")
            << "cut.bmp" << CutTo(bmp, bmp.size() / 2) << "cut short";
        QTest::newRow("bmp one byte short")
            << "cut.bmp" << CutTo(bmp, bmp.size() - 1) << "cut short";
        QTest::newRow("bmp cut in its header") << "cut.bmp" << CutTo(bmp, 30) << "";
        // The palette starts after 54 bytes of headers and takes 256 * 4 = 1024 bytes, so byte 300
        // falls inside it.
        QTest::newRow("bmp cut in its palette") << "cut.bmp" << CutTo(paletted, 300) << "";
        QTest::newRow("paletted bmp cut")
            << "cut.bmp" << CutTo(paletted, paletted.size() - 20) << "cut short";
        QTest::newRow("top-down bmp cut")
            << "cut.bmp" << CutTo(TopDown(bmp), bmp.size() - 4000) << "cut short";
        QTest::newRow("run-length bmp cut")
            << "cut.bmp" << CutTo(rle8, rle8.size() - 30) << "cut short";

        QTest::newRow("jpeg cut in its scan")
            << "cut.jpg" << CutTo(jpeg, jpeg.size() / 2) << "cut short";
        // The end marker is two bytes long, so the scan itself is whole and only the sign of its
        // end is gone.
        QTest::newRow("jpeg without its end marker")
            << "cut.jpg" << CutTo(jpeg, jpeg.size() - 2) << "cut short";
        QTest::newRow("jpeg cut in its tables") << "cut.jpeg" << CutTo(jpeg, 200) << "";
        QTest::newRow("progressive jpeg cut after some scans")
            << "cut.jpg" << CutTo(progressive, progressive.size() * 2 / 3) << "cut short";
        // The reason has to speak of a JPEG although the name says GIF: the content decides the
        // format.
        QTest::newRow("jpeg named gif, cut")
            << "cut.gif" << CutTo(jpeg, jpeg.size() / 2) << "JPEG file is cut short";

        QTest::newRow("gif cut in its pixels")
            << "cut.gif" << CutTo(gif, gif.size() / 2) << "cut short";
        QTest::newRow("gif without its trailer")
            << "cut.gif" << CutTo(gif, gif.size() - 1) << "cut short";
        QTest::newRow("gif cut in its colours") << "cut.gif" << CutTo(gif, 100) << "";
        QTest::newRow("gif with a stray byte instead of its trailer")
            << "odd.gif" << CutTo(gif, gif.size() - 1) + '\x55' << "damaged";

        QTest::newRow("text named hangarg.bmp")
            << "hangarg.bmp" << QByteArray("Bf 109K 12 40 100 20\n") << "";
        QTest::newRow("text named jpeg") << "notes.jpg" << QByteArray("just some text\n") << "";
        QTest::newRow("text named gif") << "notes.gif" << QByteArray("GIF is a format\n") << "";
        QTest::newRow("bmp declaring 60000 x 60000 pixels")
            << "huge.bmp" << BmpHeaders(60000, 60000, 24, 0, 0) << "";
        // A row would take 4 * 2147483647 bytes and the whole picture almost 2^64, more than a
        // signed 64-bit number holds. A length that wrapped round could look small enough to fit
        // the file.
        QTest::newRow("bmp declaring the largest width and height there are")
            << "huge.bmp" << BmpHeaders(0x7FFFFFFF, 0x7FFFFFFF, 32, 0, 0) << "cut short";
        QTest::newRow("top-down bmp declaring the largest width and height there are")
            << "huge.bmp" << BmpHeaders(0x7FFFFFFF, -0x7FFFFFFF, 32, 0, 0) << "cut short";
        QTest::newRow("gif declaring 60000 x 60000 pixels")
            << "huge.gif" << WithDeclaredSize(gif, 60000, 60000) << "60000 x 60000";
        // Some 130 kB on disk, but more than a minute to decode at the largest size allowed.
        QTest::newRow("progressive jpeg of thousands of scans")
            << "scans.jpg" << ProgressiveJpeg(PlainImage(Qt::gray, {4096, 4096}), 5000)
            << "has 5000 scans";
        // Together with the 50 scans that soundImageIsShown() expects to pass, this pins the bound
        // from both sides.
        QTest::newRow("progressive jpeg one scan over the bound")
            << "scans.jpg" << ProgressiveJpeg(PlainImage(Qt::gray), 51) << "has 51 scans";
    }
    void brokenImageIsRefusedWithAReason()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, reasonPart);
        const QString path = dir_.filePath(name);
        QVERIFY(WriteBytes(path, content));

        const QString reason = ShowImageFile(*locator_, path);

        QVERIFY2(!reason.isEmpty(), "accepted");
        QVERIFY2(reason.contains(reasonPart), qPrintable(reason));
        verifyRefusalShown(name, reason);
    }

    void soundImageIsShown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QImage>("expected");

        const QImage pattern = PatternImage(640, 480);
        // Rows of 101 pixels do not fill a multiple of four bytes at 24 bits, so a reader that
        // forgets the padding shears the picture.
        const QImage odd = PatternImage(101, 7);
        const QImage sixteen = Indexed(101, 20, 16);
        const QImage many = Indexed(101, 20, 200);
        const QImage mono = Indexed(37, 9, 2).convertToFormat(QImage::Format_Mono);
        const QImage gifImage = Indexed(320, 240, 128);
        const QByteArray bmp = Saved(pattern, "bmp");
        const QByteArray jpeg = Saved(pattern, "jpeg");
        const QImage jpegPicture = Decoded(jpeg);

        QTest::newRow("bmp") << "screen.bmp" << bmp << pattern;
        QTest::newRow("bmp of odd width") << "odd.bmp" << Saved(odd, "bmp") << odd;
        QTest::newRow("bmp, 1 bit") << "mono.bmp" << Saved(mono, "bmp") << mono;
        QTest::newRow("bmp, 4 bits") << "four.bmp" << Saved(sixteen, "bmp") << sixteen;
        QTest::newRow("bmp, 8 bits") << "eight.bmp" << Saved(many, "bmp") << many;
        QTest::newRow("top-down bmp") << "topdown.bmp" << TopDown(bmp) << pattern;
        QTest::newRow("top-down bmp of odd width")
            << "topdown.bmp" << TopDown(Saved(odd, "bmp")) << odd;
        QTest::newRow("bmp with padding after its pixels")
            << "padded.bmp" << bmp + QByteArray(512, '\0') << pattern;
        QTest::newRow("run-length bmp, 8 bits") << "rle8.bmp" << RunLengthBmp(many, false) << many;
        QTest::newRow("run-length bmp, 4 bits")
            << "rle4.bmp" << RunLengthBmp(sixteen, true) << sixteen;
        QTest::newRow("run-length bmp ending at its last line end")
            << "rle8.bmp" << RunLengthBmp(many, false, false) << many;

        QTest::newRow("jpeg") << "screen.jpg" << jpeg << jpegPicture;
        QTest::newRow("progressive jpeg") << "screen.jpeg" << Saved(pattern, "jpeg", true)
                                          << Decoded(Saved(pattern, "jpeg", true));
        QTest::newRow("jpeg with zero padding")
            << "screen.jpg" << jpeg + QByteArray(100, '\0') << jpegPicture;
        QTest::newRow("jpeg with line ends after its end") << "screen.jpg" << jpeg + "\r\n \n"
                                                           << jpegPicture;
        // The trailer holds a start marker and a lone 0xFF, which must not be taken for more of
        // the picture. The zero is added by itself because a literal would end at it.
        QTest::newRow("jpeg with a trailer of other data")
            << "screen.jpg"
            << jpeg + QByteArray("\xFF\xD8 trailing data \xFF") + '\0' + "of a camera"
            << jpegPicture;
        QTest::newRow("jpeg named gif") << "screen.gif" << jpeg << jpegPicture;
        const QByteArray manyScans = ProgressiveJpeg(pattern, 50);
        QTest::newRow("progressive jpeg of as many scans as allowed")
            << "scans.jpg" << manyScans << Decoded(manyScans);

        QTest::newRow("gif") << "screen.gif" << Gif(gifImage) << gifImage;
        QTest::newRow("gif with extensions and zero padding")
            << "screen.gif" << Gif(gifImage, true) + QByteArray(64, '\0') << gifImage;
        QTest::newRow("bmp named jpeg") << "screen.jpg" << bmp << pattern;
    }
    void soundImageIsShown()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QImage, expected);
        // Guards the test's own data: an expected picture that could not be made would say nothing
        // about the locator.
        QVERIFY(!expected.isNull());
        const QString path = dir_.filePath(name);
        QVERIFY(WriteBytes(path, content));

        QCOMPARE(ShowImageFile(*locator_, path), QString());

        // Indexed, one-bit and full-colour images are brought to one format, so that the pixels
        // are compared and not the way they are stored.
        QCOMPARE(locator_->image().convertToFormat(QImage::Format_RGB32),
                 expected.convertToFormat(QImage::Format_RGB32));
    }

    // Opening a pipe for reading normally waits until someone opens it for writing. Nobody does
    // here, so the locator has to notice the kind of file before it waits, or the test hangs.
    void pipeNamedLikeAnImageIsRefusedWithoutWaiting()
    {
#ifdef Q_OS_UNIX
        const QString path = dir_.filePath("pipe.bmp");
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0644), 0);

        const QString reason = ShowImageFile(*locator_, path);

        QVERIFY2(reason.contains("not an ordinary file"), qPrintable(reason));
        verifyRefusalShown("pipe.bmp", reason);
#else
        QSKIP("no named pipes here");
#endif
    }

    void fileWithoutReadPermissionIsRefusedNamingWhy()
    {
#ifdef Q_OS_UNIX
        const QString path = dir_.filePath("secret.bmp");
        QVERIFY(PatternImage(64, 48).save(path));
        QVERIFY(QFile::setPermissions(path, {}));
        // Others may pass through the folder, so only the file's own permission is in the way.
        QVERIFY(QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                       QFile::ExeOwner | QFile::ReadOther |
                                                       QFile::ExeOther));
        QString reason;
        QString changes;
        if (geteuid() != 0) {
            reason = ShowImageFile(*locator_, path);
            changes = whatIsAmiss("secret.bmp", reason);
        } else {
            // Root reads the file whatever its permissions say; a child without root's rights
            // does not.
            int channel[2];
            // Made before the fork, so that both processes hold its ends. The child reports
            // through it, since a failed check in the child would not reach the parent's test log.
            QCOMPARE(pipe(channel), 0);
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                close(channel[0]);
                // The group goes first: once the user is no longer root, setgid() would be
                // refused. Status 3 is kept for this case and turns into a skip in the parent.
                if (setgid(65534) != 0 || setuid(65534) != 0)
                    _exit(3);
                // The child works on its own copy of the locator. The parent's still shows the
                // previous picture, so the child has to look for what is amiss itself.
                const QString childReason = ShowImageFile(*locator_, path);
                const QByteArray report =
                    childReason.toUtf8() + '\0' + whatIsAmiss("secret.bmp", childReason).toUtf8();
                const bool sent = write(channel[1], report.constData(), size_t(report.size())) ==
                                  ssize_t(report.size());
                // _exit() ends the child on the spot, without running the exit handlers inherited
                // from the parent or going on with the remaining tests.
                _exit(sent ? 0 : 1);
            }
            // The parent's own writing end must be closed, or readAll() would never see the end of
            // the data. Reading comes before waitpid(), so the child cannot get stuck on a full
            // pipe.
            close(channel[1]);
            QFile fromChild;
            QVERIFY(fromChild.open(channel[0], QIODevice::ReadOnly, QFile::AutoCloseHandle));
            const QList<QByteArray> parts = fromChild.readAll().split('\0');
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status));
            if (WEXITSTATUS(status) == 3)
                QSKIP("running as root and cannot give up root's rights to meet a file that "
                      "cannot be read");
            QCOMPARE(WEXITSTATUS(status), 0);
            // The zero byte separates the reason from the list of changes. It is sent even when
            // that list is empty, so two parts always arrive from a complete report.
            QCOMPARE(parts.size(), 2);
            reason = QString::fromUtf8(parts[0]);
            changes = QString::fromUtf8(parts[1]);
        }
        QVERIFY2(reason.contains("cannot be read") && reason.contains("Permission denied"),
                 qPrintable(reason));
        QVERIFY2(changes.isEmpty(), qPrintable(changes));
#else
        QSKIP("permissions are POSIX ones here");
#endif
    }

private:
    // What is amiss after the file `name` was refused for `reason`: the picture should be gone,
    // Label1 should say why, and the markers and the drag corner should stay.
    QString whatIsAmiss(const QString &name, const QString &reason) const
    {
        // Differences are gathered as text rather than checked one by one, so a failure names them
        // together and the child process can send them on.
        QStringList changes;
        if (!locator_->image().isNull())
            changes << "a picture still shows";
        const QString label = locator_->findChild<QLabel *>("Label1")->text();
        if (label != QString("%1: not an image (%2)").arg(name, reason))
            changes << "Label1 says " + label;
        const QLabel *marker = locator_->marker(0);
        // The rectangle dragged in init(): from (30, 40) to (130, 70), thus 100 wide and 30 high,
        // in row 0 with its caption.
        if (marker->isHidden() || marker->geometry() != QRect(30, 40, 100, 30) ||
            marker->text() != "P51 D")
            changes << "the marker";
        // Nothing was measured in the other rows, so a refusal must not bring their markers up.
        for (int row = 1; row < EditorModel::kRowCount; ++row)
            if (!locator_->marker(row)->isHidden())
                changes << QString("marker %1 shows").arg(row);
        if (locator_->dragCorner() != QPoint(30, 40))
            changes << "the drag corner";
        return changes.join(", ");
    }
    // A failing QVERIFY2 leaves just this helper, not the test that called it. The callers
    // therefore use it as their last step.
    void verifyRefusalShown(const QString &name, const QString &reason) const
    {
        const QString amiss = whatIsAmiss(name, reason);
        QVERIFY2(amiss.isEmpty(), qPrintable(amiss));
    }

    // Lives as long as the test object, so the data rows share the folder and a later file
    // replaces an earlier one of the same name.
    QTemporaryDir dir_;
    const QImage previous_ = PatternImage(640, 480);
};

MENUMAKER_QTEST_MAIN(LocatorBadImageTest)
#include "locator_bad_image_test.moc"
