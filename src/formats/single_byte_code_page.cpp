/*
 * Converts text through a 256-entry table, with the reverse lookup left to the derived class's
 * byteFor.
 */
#include "formats/single_byte_code_page.h"

#include "formats/utf8.h"

namespace menumaker {

CodePage::Encoded SingleByteCodePage::encode(std::string_view utf8) const
{
    Encoded result;
    result.bytes.reserve(utf8.size());
    Utf8Reader reader(utf8);
    while (!reader.atEnd()) {
        const std::string_view sequence = reader.nextSequence();
        const std::optional<char32_t> c = DecodeUtf8Sequence(sequence);
        const std::optional<unsigned char> byte = c ? byteFor(*c) : std::nullopt;
        // Malformed UTF-8 and characters the page lacks end alike: the sequence is reported, and
        // `bytes` keeps what was encoded before it.
        if (!byte) {
            result.unencodable = std::string(sequence);
            return result;
        }
        result.bytes.push_back(static_cast<char>(*byte));
    }
    return result;
}

std::string SingleByteCodePage::decode(std::string_view bytes) const
{
    std::string text;
    text.reserve(bytes.size());
    // The cast keeps bytes from 0x80 up from becoming negative indexes.
    for (const char byte : bytes)
        AppendUtf8(text, characters_[static_cast<unsigned char>(byte)]);
    return text;
}

} // namespace menumaker
