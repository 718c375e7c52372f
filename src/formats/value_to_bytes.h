#pragma once

#include "base/result.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace menumaker {

// Reads a numeric field as the menu file does: blanks, tabs and line feeds are skipped
// anywhere; then an optional sign, digits, a full stop with digits and an exponent (E or D),
// or &H / &O with hexadecimal or octal digits, up to the first character that does not fit.
// A text with no leading number reads 0.
double ReadNumber(std::string_view text);

// What ReadNumber leaves unread of `text`, blanks, tabs and line feeds left out: "o" of "15o",
// "px" of "12 px"; the whole text when no number starts it ("&H" has no digits); empty when the
// text is its number, or is empty.
std::string TextAfterNumber(std::string_view text);
// Whether a number starts `text`, after any blanks, tabs and line feeds.
bool StartsWithNumber(std::string_view text);

// The value rounded to the nearest integer, halves to even, when that is 0 to 65535; else
// refused with why, in words that follow the value ("is less than 0", "rounds to 65536, more
// than 65535").
Result<std::uint16_t> ToWord(double value);

// The field's two bytes in the menu file, low byte first; refused as ToWord refuses when the
// text does not round to a whole number from 0 to 65535.
Result<std::array<std::uint8_t, 2>> ValueToBytes(std::string_view text);

} // namespace menumaker
