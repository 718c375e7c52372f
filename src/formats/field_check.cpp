/*
 * Words the messages about rows and fields, and turns field text into code page bytes or into one
 * of those messages. Excerpts are measured and cut by UTF-8 sequences, so a cut does not split a
 * character. EncodeField looks for a NUL first, then encodes, and on failure uses the offending
 * character to tell malformed text from a character the code page lacks.
 */
#include "formats/field_check.h"

#include "formats/utf8.h"

namespace menumaker {

namespace {

// Characters as the user counts them: UTF-8 sequences, a malformed byte counting as one.
std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (Utf8Reader reader(text); !reader.atEnd(); reader.nextSequence())
        ++count;
    return count;
}

} // namespace

// A text of 40 characters is quoted whole; one of 41 is cut to its first 32 and an ellipsis, which
// leaves 8 for the length that QuotedExcerpt() adds.
std::string Excerpt(std::string_view text)
{
    // A cut text keeps room for its length after it.
    const std::size_t kept = CharacterCount(text) > kMaxQuotedCharacters ? kMaxQuotedCharacters - 8
                                                                         : kMaxQuotedCharacters;
    std::string quoted = "\"";
    std::size_t characters = 0;
    for (Utf8Reader reader(text); !reader.atEnd(); ++characters) {
        const std::string_view sequence = reader.nextSequence();
        // Reached only by a text that is cut: a shorter one runs out of sequences before or at
        // `kept`, and the loop ends without an ellipsis.
        if (characters == kept) {
            quoted += "\xE2\x80\xA6"; // ellipsis
            break;
        }
        // The view gets its length of 1 explicitly; built from the literal alone it would stop at
        // the NUL and be empty.
        quoted += sequence == std::string_view("\0", 1) ? "\xE2\x90\x80" // symbol for NUL
                                                        : std::string(sequence);
    }
    return quoted + "\"";
}

std::string QuotedExcerpt(std::string_view text)
{
    const std::size_t characters = CharacterCount(text);
    if (characters <= kMaxQuotedCharacters)
        return Excerpt(text);
    return Excerpt(text) + " (" + std::to_string(characters) + " characters)";
}

Status NoSideSelected()
{
    return Status::failure("Choose a side (USA, Britain or Axis) first: the file names and the "
                           "entries depend on it.");
}

std::string RowDescription(const MenuTable &table, int row)
{
    const std::string &caption = table.rowText(row, RowField::Caption);
    const std::string number = "Row " + std::to_string(row + 1);
    return caption.empty() ? number + " (no caption)" : number + " (" + Excerpt(caption) + ")";
}

Result<std::string> EncodeField(std::string_view text, const std::string &what,
                                const CodePage &codePage)
{
    // Tested before encoding, so that the message names the NUL whatever the code page makes of
    // it.
    if (text.find('\0') != std::string_view::npos)
        return Status::failure(what + ": " + QuotedExcerpt(text) +
                               " holds a NUL character, which would end the text in the menu "
                               "file; it cannot be written.");
    CodePage::Encoded encoded = codePage.encode(text);
    if (encoded.ok())
        return std::move(encoded.bytes);
    const std::string &character = *encoded.unencodable;
    // In UTF-8 a byte from 0x80 up is only ever part of a longer sequence, so one standing alone
    // is malformed. A valid character outside ASCII has at least two bytes and gets the other
    // message.
    const bool malformed =
        character.size() == 1 && static_cast<unsigned char>(character[0]) >= 0x80;
    if (malformed)
        return Status::failure(what + ": " + QuotedExcerpt(text) +
                               " is not valid text; only characters of the code page " +
                               codePage.name() + " can be written.");
    return Status::failure(what + ": " + QuotedExcerpt(text) + " holds the character \"" +
                           character + "\", which the code page " + codePage.name() +
                           " cannot write; only its characters can be used.");
}

} // namespace menumaker
