/*
 * Splits UTF-8 into sequences, decodes them and writes characters back. Splitting never rejects
 * anything: it returns bad bytes as sequences that DecodeUtf8Sequence then refuses, so a caller
 * walks the text with the first and judges it with the second.
 */
#include "formats/utf8.h"

namespace menumaker {

namespace {

std::size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    // Continuation bytes, C0, C1 and F5 upwards cannot start a sequence. Length 1 lets the walk go
    // on, and the decoder recognises them by a lead of 0x80 or more.
    return 1;
}

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace

// Requires atEnd() to be false. It takes at least one byte, so a walk always finishes.
std::string_view Utf8Reader::nextSequence()
{
    const auto lead = static_cast<unsigned char>(text_[position_]);
    std::size_t length = SequenceLength(lead);
    std::size_t available = 1;
    while (available < length && position_ + available < text_.size() &&
           IsContinuation(static_cast<unsigned char>(text_[position_ + available])))
        ++available;
    // A sequence cut short ends before the byte that does not fit: E2 82 41 gives E2 82, then 41.
    if (available < length)
        length = available;
    const std::string_view sequence = text_.substr(position_, length);
    position_ += length;
    return sequence;
}

std::optional<char32_t> DecodeUtf8Sequence(std::string_view sequence)
{
    if (sequence.empty())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(sequence[0]);
    const std::size_t length = SequenceLength(lead);
    if (sequence.size() != length || (length == 1 && lead >= 0x80))
        return std::nullopt;
    if (length == 1)
        return lead;
    // The mask keeps the lead's payload: 5, 4 or 3 bits for lengths 2, 3 and 4. E2 82 AC goes 0x2,
    // 0x82, 0x20AC.
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        c = (c << 6) | (static_cast<unsigned char>(sequence[i]) & 0x3F);
    // Indexed by length. E0 80 80 decodes to 0, below 0x800, and is refused as overlong.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    return c;
}

// Does not check `c`; surrogates must be joined or refused beforehand, as DecodeUtf16 does.
void AppendUtf8(std::string &text, char32_t c)
{
    if (c < 0x80) {
        text.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (c >> 6)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        text.push_back(static_cast<char>(0xE0 | (c >> 12)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (c >> 18)));
        text.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace menumaker
