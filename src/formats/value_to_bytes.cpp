#include "formats/value_to_bytes.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace menumaker {

namespace {

bool IsSkipped(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int DigitValue(char c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

// A number read from a text without its blanks, and how many of its characters it took.
struct Reading
{
    double value = 0.0;
    std::size_t length = 0;
};

Reading ReadRadix(std::string_view digits, int base)
{
    Reading reading;
    for (const char c : digits) {
        const int digit = DigitValue(c, base);
        if (digit < 0)
            break;
        reading.value = reading.value * base + digit;
        ++reading.length;
    }
    return reading;
}

// A decimal number too large or too small for a double: infinity or zero, judged by where
// its first significant digit stands.
double OutOfRange(std::string_view mantissa, long long exponent, bool negative)
{
    long long magnitude = exponent;
    bool seenPoint = false;
    bool significant = false;
    for (const char c : mantissa) {
        if (c == '.') {
            seenPoint = true;
        } else {
            significant = significant || c != '0';
            if (!seenPoint && significant)
                ++magnitude;
            else if (seenPoint && !significant)
                --magnitude;
        }
    }
    if (!significant || magnitude <= 0)
        return 0.0;
    const double huge = std::numeric_limits<double>::infinity();
    return negative ? -huge : huge;
}

// Reads "E-12" or "D3" at `s[i]`, moving `i` past it; nothing when no digit follows the
// letter and sign.
std::optional<long long> ReadExponent(const std::string &s, std::size_t &end)
{
    std::size_t i = end;
    if (i >= s.size() || (s[i] != 'E' && s[i] != 'e' && s[i] != 'D' && s[i] != 'd'))
        return std::nullopt;
    ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    if (i >= s.size() || !IsDigit(s[i]))
        return std::nullopt;
    while (i < s.size() && s[i] == '0')
        ++i;
    std::string digits;
    for (; i < s.size() && IsDigit(s[i]); ++i)
        digits.push_back(s[i]);
    // An exponent beyond eighteen digits puts the number out of range whatever the length
    // of its mantissa; one of eighteen leaves room in a long long to count the mantissa's
    // digits.
    long long exponent = 0;
    if (digits.size() > 18)
        exponent = 999'999'999'999'999'999;
    else if (!digits.empty())
        exponent = std::stoll(digits);
    end = i;
    return negative ? -exponent : exponent;
}

std::string WithoutBlanks(std::string_view text)
{
    std::string s;
    s.reserve(text.size());
    for (const char c : text)
        if (!IsSkipped(c))
            s.push_back(c);
    return s;
}

// The number at the start of `s`; a length of 0 when none starts it.
Reading ReadLeadingNumber(const std::string &s)
{
    if (s.size() >= 2 && s[0] == '&') {
        const int base = s[1] == 'H' || s[1] == 'h' ? 16 : s[1] == 'O' || s[1] == 'o' ? 8 : 0;
        if (base == 0)
            return {};
        const Reading digits = ReadRadix(std::string_view(s).substr(2), base);
        return {digits.value, digits.length == 0 ? 0 : digits.length + 2};
    }

    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    std::string mantissa;
    std::size_t digits = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i, ++digits)
        mantissa.push_back(s[i]);
    if (i < s.size() && s[i] == '.') {
        mantissa.push_back('.');
        for (++i; i < s.size() && IsDigit(s[i]); ++i, ++digits)
            mantissa.push_back(s[i]);
    }
    if (digits == 0)
        return {};

    const long long exponent = ReadExponent(s, i).value_or(0);
    const std::string number = mantissa + 'e' + std::to_string(exponent);
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range)
        return {OutOfRange(mantissa, exponent, negative), i};
    return {negative ? -value : value, i};
}

} // namespace

double ReadNumber(std::string_view text)
{
    return ReadLeadingNumber(WithoutBlanks(text)).value;
}

std::string TextAfterNumber(std::string_view text)
{
    const std::string s = WithoutBlanks(text);
    return s.substr(ReadLeadingNumber(s).length);
}

bool StartsWithNumber(std::string_view text)
{
    return ReadLeadingNumber(WithoutBlanks(text)).length > 0;
}

Result<std::uint16_t> ToWord(double value)
{
    if (!std::isfinite(value))
        return Status::failure(value < 0 ? "is far less than 0" : "is far more than 65535");
    // The default floating-point environment rounds halves to the even neighbour.
    const double rounded = std::nearbyint(value);
    if (rounded >= 0 && rounded <= 65535)
        return static_cast<std::uint16_t>(rounded);
    // Beyond 2^53 a double holds no fraction, and its digits say little.
    const bool showable = std::fabs(rounded) < 9007199254740992.0;
    const std::string number = showable ? std::to_string(static_cast<long long>(rounded)) : "";
    const bool fraction = rounded != value;
    if (rounded < 0)
        return Status::failure(fraction ? "rounds to " + number + ", less than 0"
                                        : "is less than 0");
    if (!showable)
        return Status::failure("is far more than 65535");
    if (fraction)
        return Status::failure("rounds to " + number + ", more than 65535");
    return Status::failure("is " + number + ", more than 65535");
}

Result<std::array<std::uint8_t, 2>> ValueToBytes(std::string_view text)
{
    const Result<std::uint16_t> word = ToWord(ReadNumber(text));
    if (!word)
        return word.status();
    return std::array<std::uint8_t, 2>{static_cast<std::uint8_t>(*word & 0xFF),
                                       static_cast<std::uint8_t>(*word >> 8)};
}

} // namespace menumaker
