/*
 * Turns the raw bytes of a source into at most a given number of UTF-8 lines. ByteReader buffers
 * chunks and hands out single bytes; LineReader joins them into one- or two-byte units, gathers
 * units up to a CR and decodes the line once it is whole, so a refusal can name it. The encoding
 * is settled at construction, because the byte-order mark has to be consumed before the first
 * unit. Read errors stay in ByteReader until the read loop turns them into a Status. A reader
 * serves one pass, as nothing rewinds the source.
 */
#include "formats/settings_lines.h"

#include "formats/file_system_error.h"
#include "formats/utf8.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace menumaker {

namespace {

enum class Encoding
{
    CodePage,
    Utf8,
    Utf16LittleEndian,
    Utf16BigEndian
};

// The bytes of a source one at a time, counting how many were taken.
class ByteReader
{
public:
    explicit ByteReader(const ByteSource &source) : source_(source) {}

    // The next byte; nothing at the end of the file or after a failure.
    std::optional<unsigned char> next()
    {
        // Refills only once the buffer is used up, so bytes that peek loaded but nobody skipped
        // still come out first.
        if (position_ == buffer_.size() && !fill())
            return std::nullopt;
        ++taken_;
        return static_cast<unsigned char>(buffer_[position_++]);
    }

    // The next `size` bytes, when the file still holds them, without taking them.
    std::optional<std::string_view> peek(std::size_t size)
    {
        // A source may deliver fewer bytes than asked for, hence the loop. Taken bytes are erased
        // first, which moves the untaken ones to the front.
        while (buffer_.size() - position_ < size && !atEnd_ && error_ == 0) {
            buffer_.erase(0, position_);
            position_ = 0;
            append();
        }
        if (buffer_.size() - position_ < size)
            return std::nullopt;
        return std::string_view(buffer_).substr(position_, size);
    }

    // Requires a successful peek of at least `size` bytes; the position is not checked against the
    // buffer here.
    void skip(std::size_t size)
    {
        position_ += size;
        taken_ += size;
    }

    std::size_t taken() const { return taken_; }
    int error() const { return error_; }

private:
    // The source is asked for this much at a time, so it may already stand beyond the last line
    // returned.
    static constexpr std::size_t kChunk = 16 * 1024;

    bool fill()
    {
        buffer_.clear();
        position_ = 0;
        while (buffer_.empty() && !atEnd_ && error_ == 0)
            append();
        return !buffer_.empty();
    }

    void append()
    {
        char chunk[kChunk];
        const std::ptrdiff_t read = source_(chunk, sizeof chunk);
        if (read < 0)
            error_ = static_cast<int>(-read);
        else if (read == 0)
            atEnd_ = true;
        else
            buffer_.append(chunk, static_cast<std::size_t>(read));
    }

    // Held by reference: the source must outlive the reader.
    const ByteSource &source_;
    std::string buffer_;
    std::size_t position_ = 0;
    std::size_t taken_ = 0;
    bool atEnd_ = false;
    int error_ = 0;
};

Encoding TakeByteOrderMark(ByteReader &bytes)
{
    if (const auto mark = bytes.peek(3); mark && *mark == "\xEF\xBB\xBF") {
        bytes.skip(3);
        return Encoding::Utf8;
    }
    // A file of just two bytes fails the peek of 3, but those bytes stay buffered and can still
    // match here.
    if (const auto mark = bytes.peek(2); mark && (*mark == "\xFF\xFE" || *mark == "\xFE\xFF")) {
        bytes.skip(2);
        // The view in `mark` is still valid, since skip moves the position and leaves the buffer
        // alone.
        return *mark == "\xFF\xFE" ? Encoding::Utf16LittleEndian : Encoding::Utf16BigEndian;
    }
    return Encoding::CodePage;
}

std::string LineName(std::size_t number)
{
    return "line " + std::to_string(number);
}

// One line's characters as they stand in the file: bytes, or UTF-16 code units.
using Units = std::u16string;

Result<std::string> DecodeUtf16(const Units &units, std::size_t number)
{
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        // A high surrogate counts only with a low one right behind it in the same line; otherwise
        // the next branch refuses it.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The increment consumes the
            // low surrogate.
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            return Status::failure(LineName(number) + " is not valid UTF-16 (a lone surrogate)");
        }
        AppendUtf8(text, c);
    }
    return text;
}

Result<std::string> CheckUtf8(std::string text, std::size_t number)
{
    Utf8Reader reader(text);
    while (!reader.atEnd())
        if (!DecodeUtf8Sequence(reader.nextSequence()))
            return Status::failure(LineName(number) +
                                   " is not valid UTF-8, though the file starts with the UTF-8 "
                                   "byte-order mark");
    return text;
}

Result<std::string> Decode(const Units &units, Encoding encoding, std::size_t number,
                           const CodePage &codePage)
{
    // Tested on whole units, so the zero byte inside a UTF-16 "A" (0x0041) is no NUL.
    if (std::find(units.begin(), units.end(), u'\0') != units.end())
        return Status::failure(LineName(number) +
                               " holds a NUL character, which the menu file cannot hold; a "
                               "settings file is text");
    if (encoding == Encoding::Utf16LittleEndian || encoding == Encoding::Utf16BigEndian)
        return DecodeUtf16(units, number);
    // Units hold one byte each in these encodings, so narrowing them loses nothing.
    const std::string bytes(units.begin(), units.end());
    if (encoding == Encoding::Utf8)
        return CheckUtf8(bytes, number);
    return codePage.decode(bytes);
}

class LineReader
{
public:
    LineReader(const ByteSource &source, const CodePage &codePage)
        : bytes_(source), encoding_(TakeByteOrderMark(bytes_)), codePage_(codePage)
    {}

    Result<std::vector<std::string>> read(std::size_t count)
    {
        std::vector<std::string> lines;
        Units line;
        bool afterCarriageReturn = false;
        while (lines.size() < count) {
            const std::size_t number = lines.size() + 1;
            // Counts every byte taken, mark and line endings included. The test precedes the read,
            // so one unit may cross the limit before the next round refuses.
            if (bytes_.taken() > kMaxSettingsReadBytes)
                return Status::failure(LineName(number) + " goes past the first " +
                                       std::to_string(kMaxSettingsReadBytes / 1024 / 1024) +
                                       " MiB of the file; a settings file is a few kilobytes");
            const std::optional<char16_t> unit = nextUnit();
            // Checked before the unit is used: an error met while looking for the mark is reported
            // here even if a buffered byte came back.
            if (bytes_.error() != 0)
                return Status::failure(SystemReason(bytes_.error()));
            if (halfUnit_)
                return Status::failure(LineName(number) +
                                       " ends in the middle of a UTF-16 character");
            if (!unit)
                break;
            // The LF of a CR LF pair is dropped here, one unit after its line was finished.
            // "a\r\nb" gives "a" and "b"; "a\r\rb" gives an empty line between them.
            if (afterCarriageReturn && *unit == u'\n') {
                afterCarriageReturn = false;
                continue;
            }
            afterCarriageReturn = *unit == u'\r';
            if (*unit != u'\r') {
                line.push_back(*unit);
                // Measured in file bytes without the line ending: UTF-16 text may have 32768
                // units, and the next one is refused.
                if (line.size() * unitSize() > kMaxSettingsLineBytes)
                    return Status::failure(LineName(number) + " is longer than " +
                                           std::to_string(kMaxSettingsLineBytes / 1024) +
                                           " KiB; a line holds one field of the table");
                continue;
            }
            if (Status status = finish(line, lines); !status.ok())
                return status;
        }
        // Text after the last CR is a line of its own; a file that ends with a line ending gets no
        // extra empty line.
        if (lines.size() < count && !line.empty())
            if (Status status = finish(line, lines); !status.ok())
                return status;
        return lines;
    }

private:
    std::size_t unitSize() const
    {
        return encoding_ == Encoding::CodePage || encoding_ == Encoding::Utf8 ? 1 : 2;
    }

    std::optional<char16_t> nextUnit()
    {
        const std::optional<unsigned char> first = bytes_.next();
        if (!first || unitSize() == 1)
            return first;
        const std::optional<unsigned char> second = bytes_.next();
        if (!second) {
            // An odd byte at the end of the file is half a unit; after a read error the error is
            // the reason instead.
            halfUnit_ = bytes_.error() == 0;
            return std::nullopt;
        }
        return encoding_ == Encoding::Utf16LittleEndian
                   ? static_cast<char16_t>(*first | (*second << 8))
                   : static_cast<char16_t>((*first << 8) | *second);
    }

    Status finish(Units &line, std::vector<std::string> &lines)
    {
        Result<std::string> text = Decode(line, encoding_, lines.size() + 1, codePage_);
        if (!text.ok())
            return text.status();
        lines.push_back(std::move(text).value());
        line.clear();
        return Status::success();
    }

    // Must stay declared before encoding_, whose initializer already reads from it.
    ByteReader bytes_;
    Encoding encoding_;
    const CodePage &codePage_;
    bool halfUnit_ = false;
};

} // namespace

ByteSource BytesSource(std::string_view bytes)
{
    // The lambda's own view shrinks with each call and serves as the read position. The bytes are
    // not copied, so they must outlive the source. With a capacity of 16384, 40000 bytes come as
    // 16384, 16384, 7232 and then 0.
    return [bytes](char *buffer, std::size_t capacity) mutable {
        const std::size_t size = std::min(capacity, bytes.size());
        if (size > 0)
            std::memcpy(buffer, bytes.data(), size);
        bytes.remove_prefix(size);
        return static_cast<std::ptrdiff_t>(size);
    };
}

Result<std::vector<std::string>> ReadSettingsLines(const ByteSource &source, std::size_t count,
                                                   const CodePage &codePage)
{
    return LineReader(source, codePage).read(count);
}

} // namespace menumaker
