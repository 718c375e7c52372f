/*
 * Converts names between bytes and QString one UTF-8 sequence at a time, escaping bytes that do
 * not decode.
 */
#include "formats/utf8.h"
#include "ui/native_path/native_path.h"

#include <string>

namespace menumaker::ui {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

} // namespace

QString FromNativePath(const std::filesystem::path &path)
{
    const std::string &bytes = path.native();
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    Utf8Reader reader(bytes);
    while (!reader.atEnd()) {
        const std::string_view sequence = reader.nextSequence();
        if (const auto c = DecodeUtf8Sequence(sequence)) {
            text += QString::fromUcs4(&*c, 1);
            continue;
        }
        // Each byte of a sequence that does not decode is escaped by itself: 0xFF becomes U+DCFF.
        for (const char byte : sequence)
            text += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(byte)));
    }
    return text;
}

std::filesystem::path ToNativePath(const QString &text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        // Pairs are joined first, or a low half between U+DC80 and U+DCFF would be taken for an
        // escaped byte.
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            AppendUtf8(bytes, QChar::surrogateToUcs4(unit, text.at(i + 1)));
            ++i;
        } else if (unit.unicode() >= kEscapeBase + 0x80 && unit.unicode() <= kEscapeBase + 0xFF) {
            // The reverse of the escape: U+DCFE gives the byte 0xFE again.
            bytes += static_cast<char>(unit.unicode() - kEscapeBase);
        } else {
            AppendUtf8(bytes, unit.unicode());
        }
    }
    return std::filesystem::path(std::move(bytes));
}

} // namespace menumaker::ui
