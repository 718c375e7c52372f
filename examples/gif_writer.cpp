/*
 * Turns a picture into a complete GIF in memory and writes it out in one go. WriteGif reduces the
 * picture to palette indices and lays out header, palette and image data, while Compress produces
 * the LZW codes and CodeWriter packs them into bytes. The codes form one continuous bit stream,
 * which is cut into blocks only after compression.
 */
#include "gif_writer.h"

#include <QFile>
#include <unordered_map>
#include <vector>

namespace {

// Packs variable-width codes least significant bit first, as GIF wants them.
class CodeWriter
{
public:
    void write(int code, int width)
    {
        // At most 7 bits wait here between calls, so a 12-bit code makes 19 and fits the buffer.
        buffer_ |= static_cast<unsigned>(code) << bits_;
        bits_ += width;
        while (bits_ >= 8) {
            bytes_.push_back(static_cast<char>(buffer_ & 0xFF));
            buffer_ >>= 8;
            bits_ -= 8;
        }
    }
    QByteArray finish()
    {
        // The last byte is filled up with zero bits.
        if (bits_ > 0)
            bytes_.push_back(static_cast<char>(buffer_ & 0xFF));
        return QByteArray(bytes_.data(), static_cast<qsizetype>(bytes_.size()));
    }

private:
    std::vector<char> bytes_;
    unsigned buffer_ = 0;
    int bits_ = 0;
};

// LZW over 8-bit pixel indices: codes 0-255 are the pixels, 256 clears, 257 ends.
QByteArray Compress(const QImage &indexed)
{
    constexpr int kClear = 256;
    constexpr int kEnd = 257;
    constexpr int kMaxCode = 4095;
    CodeWriter out;
    std::unordered_map<unsigned, int> table;
    int width = 9;
    int lastCode = kEnd;
    out.write(kClear, width);

    int prefix = -1;
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar *line = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width(); ++x) {
            const int pixel = line[x];
            if (prefix < 0) {
                prefix = pixel;
                continue;
            }
            // A prefix code needs at most 12 bits, so prefix and pixel share one key without
            // collisions.
            const unsigned key =
                (static_cast<unsigned>(prefix) << 8) | static_cast<unsigned>(pixel);
            if (const auto found = table.find(key); found != table.end()) {
                prefix = found->second;
                continue;
            }
            out.write(prefix, width);
            table.emplace(key, ++lastCode);
            // The decoder adds each entry one code later than this side, so the width grows only
            // when the new code no longer fits: 511 keeps 9 bits, 512 brings 10.
            if (lastCode >= (1 << width))
                ++width;
            // GIF codes end at 12 bits, so the table starts afresh. The clear code still goes out
            // at the old width.
            if (lastCode == kMaxCode) {
                out.write(kClear, width);
                table.clear();
                width = 9;
                lastCode = kEnd;
            }
            prefix = pixel;
        }
    }
    // An image without pixels leaves no prefix to write.
    if (prefix >= 0)
        out.write(prefix, width);
    out.write(kEnd, width);
    return out.finish();
}

// Low byte first, as GIF stores its numbers: 640 becomes 80 02 in hexadecimal.
void PutWord(QByteArray &bytes, int value)
{
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>((value >> 8) & 0xFF));
}

} // namespace

QString WriteGif(const QImage &image, const QString &path)
{
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    QList<QRgb> palette = indexed.colorTable();
    // The header promises 256 entries, so a shorter palette is filled up with black.
    palette.resize(256, qRgb(0, 0, 0));

    QByteArray bytes("GIF89a");
    PutWord(bytes, indexed.width());
    PutWord(bytes, indexed.height());
    bytes.append(static_cast<char>(0xF7)); // global colour table of 256 entries, 8 bits
    bytes.append('\0');                    // background colour index
    bytes.append('\0');                    // square pixels
    for (QRgb colour : palette) {
        bytes.append(static_cast<char>(qRed(colour)));
        bytes.append(static_cast<char>(qGreen(colour)));
        bytes.append(static_cast<char>(qBlue(colour)));
    }
    bytes.append(',');
    PutWord(bytes, 0);
    PutWord(bytes, 0);
    PutWord(bytes, indexed.width());
    PutWord(bytes, indexed.height());
    bytes.append('\0'); // no local colour table, not interlaced
    // Minimum code size: 8 bits per pixel put the clear code at 256 and start codes at 9 bits,
    // which Compress relies on.
    bytes.append('\x08');
    const QByteArray data = Compress(indexed);
    // A block's length is one byte, so 600 bytes go out as 255, 255 and 90. The zero length after
    // the loop ends the data.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        bytes.append(static_cast<char>(block.size()));
        bytes.append(block);
    }
    bytes.append('\0');
    bytes.append(';');

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return file.errorString();
    return {};
}
