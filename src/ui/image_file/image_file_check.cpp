#include "ui/image_file/image_file_check.h"

#include <QtNumeric>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace menumaker::ui {

namespace {

Status CutShort(const char *format, const char *what)
{
    return Status::failure(std::string("The ") + format + " file is cut short: " + what);
}

// Little-endian and big-endian fields; the caller has made sure they lie inside `bytes`.
std::uint32_t Byte(const QByteArray &bytes, qsizetype at)
{
    return static_cast<unsigned char>(bytes[at]);
}
std::uint32_t Le16(const QByteArray &bytes, qsizetype at)
{
    return Byte(bytes, at) | Byte(bytes, at + 1) << 8;
}
std::uint32_t Le32(const QByteArray &bytes, qsizetype at)
{
    return Le16(bytes, at) | Le16(bytes, at + 2) << 16;
}
std::uint32_t Be16(const QByteArray &bytes, qsizetype at)
{
    return Byte(bytes, at) << 8 | Byte(bytes, at + 1);
}

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::uint32_t kBiAlphaBitfields = 6;

// Follows the run-length codes from `pos` until the end of the picture: the end-of-bitmap
// code, or as many line ends (and vertical jumps) as the picture has rows.
bool RunLengthDataIsWhole(const QByteArray &bytes, qsizetype pos, qint64 rows, bool fourBit)
{
    const qsizetype size = bytes.size();
    qint64 row = 0;
    while (row < rows) {
        if (pos + 2 > size)
            return false;
        const std::uint32_t count = Byte(bytes, pos);
        const std::uint32_t code = Byte(bytes, pos + 1);
        pos += 2;
        if (count != 0)
            continue;
        if (code == 0) {
            ++row;
        } else if (code == 1) {
            return true;
        } else if (code == 2) {
            if (pos + 2 > size)
                return false;
            row += Byte(bytes, pos + 1);
            pos += 2;
        } else {
            qsizetype literal = fourBit ? (code + 1) / 2 : code;
            pos += literal + (literal & 1);
        }
    }
    return true;
}

Status CheckBmpWhole(const QByteArray &bytes)
{
    constexpr qsizetype kFileHeader = 14;
    const qsizetype size = bytes.size();
    if (size < kFileHeader + 4)
        return CutShort("BMP", "it ends inside its header");
    const std::uint32_t infoSize = Le32(bytes, kFileHeader);
    switch (infoSize) {
    case 12:
    case 16:
    case 40:
    case 52:
    case 56:
    case 64:
    case 108:
    case 124:
        break;
    default:
        return Status::success(); // not a header the reader knows; it refuses the file itself
    }
    if (size < kFileHeader + qsizetype(infoSize))
        return CutShort("BMP", "it ends inside its header");

    const qint64 offset = Le32(bytes, 10);
    qint64 width = 0;
    qint64 height = 0;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = kBiRgb;
    if (infoSize == 12) {
        width = Le16(bytes, 18);
        height = Le16(bytes, 20);
        bitCount = Le16(bytes, 24);
    } else {
        width = static_cast<std::int32_t>(Le32(bytes, 18));
        height = static_cast<std::int32_t>(Le32(bytes, 22));
        bitCount = Le16(bytes, 28);
        if (infoSize >= 20)
            compression = Le32(bytes, 30);
    }
    if (width <= 0 || height == 0 || bitCount == 0 || bitCount > 32)
        return Status::success(); // the reader refuses these itself
    const qint64 rows = std::llabs(height);

    switch (compression) {
    case kBiRgb:
    case kBiBitfields:
    case kBiAlphaBitfields: {
        const qint64 rowBytes = (width * bitCount + 31) / 32 * 4;
        qint64 pixelBytes = 0;
        qint64 end = 0;
        if (qMulOverflow(rowBytes, rows, &pixelBytes) || qAddOverflow(offset, pixelBytes, &end))
            return Status::failure("The BMP file is cut short: its " + std::to_string(width) +
                                   " x " + std::to_string(rows) +
                                   " pixels need more bytes than any file has");
        if (end > size)
            return Status::failure("The BMP file is cut short: its " + std::to_string(width) +
                                   " x " + std::to_string(rows) + " pixels end at byte " +
                                   std::to_string(end) + ", the file has " + std::to_string(size) +
                                   " bytes");
        return Status::success();
    }
    case kBiRle8:
    case kBiRle4:
        if (offset >= size || !RunLengthDataIsWhole(bytes, offset, rows, compression == kBiRle4))
            return CutShort("BMP", "its run-length coded pixels stop before the last row");
        return Status::success();
    default:
        return Status::success();
    }
}

bool IsStandaloneJpegMarker(std::uint32_t marker)
{
    // TEM, RST0-RST7 and SOI carry no length.
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
}

// What a walk over a JPEG's segments found.
struct JpegWalk
{
    bool cutShort = false;
    int scans = 0;
};

// Walks the segments from the start-of-image marker, and the coded data after each
// start-of-scan, until the end-of-image marker.
JpegWalk WalkJpeg(const QByteArray &bytes)
{
    constexpr std::uint32_t kEndOfImage = 0xD9;
    constexpr std::uint32_t kStartOfScan = 0xDA;
    const qsizetype size = bytes.size();
    JpegWalk walk;
    if (size < 2 || Byte(bytes, 0) != 0xFF || Byte(bytes, 1) != 0xD8)
        return walk;
    qsizetype pos = 2;
    while (true) {
        // Bytes that are no marker, and fill bytes before one, are skipped as decoders do.
        while (pos < size && Byte(bytes, pos) != 0xFF)
            ++pos;
        while (pos < size && Byte(bytes, pos) == 0xFF)
            ++pos;
        if (pos >= size)
            return {true, walk.scans};
        const std::uint32_t marker = Byte(bytes, pos++);
        if (marker == kEndOfImage)
            return walk;
        if (marker == 0x00 || IsStandaloneJpegMarker(marker))
            continue;
        if (pos + 2 > size)
            return {true, walk.scans};
        const std::uint32_t length = Be16(bytes, pos);
        if (length < 2)
            return walk; // a broken segment the decoder refuses
        pos += length;
        if (marker != kStartOfScan)
            continue;
        ++walk.scans;
        // Entropy-coded data: an 0xFF in it is followed by a stuffed zero or a restart marker;
        // anything else starts the next segment.
        while (pos + 1 < size) {
            if (Byte(bytes, pos) == 0xFF) {
                const std::uint32_t next = Byte(bytes, pos + 1);
                if (next != 0x00 && !(next >= 0xD0 && next <= 0xD7) && next != 0xFF)
                    break;
                pos += next == 0xFF ? 1 : 2;
            } else {
                ++pos;
            }
        }
        if (pos + 1 >= size)
            return {true, walk.scans};
    }
}

Status CheckJpegWhole(const QByteArray &bytes)
{
    if (WalkJpeg(bytes).cutShort)
        return CutShort("JPEG", "it ends before its end-of-image marker");
    return Status::success();
}

// Skips a chain of data sub-blocks; false when the file ends before its zero terminator.
bool SkipGifSubBlocks(const QByteArray &bytes, qsizetype &pos)
{
    while (pos < bytes.size()) {
        const qsizetype length = Byte(bytes, pos++);
        if (length == 0)
            return true;
        pos += length;
    }
    return false;
}

qsizetype GifColorTableBytes(std::uint32_t packed)
{
    return (packed & 0x80) ? qsizetype(3) << ((packed & 0x07) + 1) : 0;
}

// Walks the extension and image blocks after the logical screen descriptor to the trailer.
Status CheckGifWhole(const QByteArray &bytes)
{
    constexpr qsizetype kScreenEnd = 13;
    constexpr std::uint32_t kExtension = 0x21;
    constexpr std::uint32_t kImage = 0x2C;
    constexpr std::uint32_t kTrailer = 0x3B;
    const Status missingEnd = CutShort("GIF", "it ends before its trailer");
    const qsizetype size = bytes.size();
    if (size < kScreenEnd)
        return CutShort("GIF", "it ends inside its header");
    qsizetype pos = kScreenEnd + GifColorTableBytes(Byte(bytes, 10));
    while (pos < size) {
        const std::uint32_t block = Byte(bytes, pos++);
        if (block == kTrailer)
            return Status::success();
        if (block == kExtension) {
            ++pos; // the label
        } else if (block == kImage) {
            constexpr qsizetype kDescriptor = 9;
            if (pos + kDescriptor > size)
                return missingEnd;
            pos += kDescriptor + GifColorTableBytes(Byte(bytes, pos + kDescriptor - 1));
            ++pos; // the LZW minimum code size
        } else {
            return Status::failure("The GIF file is damaged: byte " + std::to_string(pos - 1) +
                                   " starts no block");
        }
        if (!SkipGifSubBlocks(bytes, pos))
            return missingEnd;
    }
    return missingEnd;
}

} // namespace

Status CheckImageWhole(const QByteArray &bytes, const QByteArray &format)
{
    if (format == "bmp")
        return CheckBmpWhole(bytes);
    if (format == "jpeg" || format == "jpg")
        return CheckJpegWhole(bytes);
    if (format == "gif")
        return CheckGifWhole(bytes);
    return Status::success();
}

Status CheckDecodingCost(const QByteArray &bytes, const QByteArray &format)
{
    // Each scan of a progressive JPEG is a pass over all of the picture's blocks, however few
    // bytes it has; encoders write about ten.
    constexpr int kMaxJpegScans = 50;
    if (format != "jpeg" && format != "jpg")
        return Status::success();
    const int scans = WalkJpeg(bytes).scans;
    if (scans <= kMaxJpegScans)
        return Status::success();
    return Status::failure("The JPEG file has " + std::to_string(scans) + " scans, more than the " +
                           std::to_string(kMaxJpegScans) +
                           " a picture is decoded with in reasonable time");
}

QByteArray SniffedImageFormat(const QByteArray &bytes)
{
    if (bytes.startsWith("BM"))
        return "bmp";
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return "gif";
    return {};
}

} // namespace menumaker::ui
