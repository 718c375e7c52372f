/*
 * Checks how typed text becomes a 16-bit word of two bytes. ValueToBytes skips blanks, reads a
 * decimal, &H or &O number as far as the text makes sense, rounds it, and refuses a result outside
 * 0 to 65535. ExpectWord compares both bytes or the refusal, for the table and for the very long
 * texts alike. ReadNumber is tested by itself for the value before rounding.
 */
#include "formats/value_to_bytes.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

using namespace menumaker;

struct ValueCase
{
    std::string text;
    std::optional<int> word; // nothing: refused
};

// Cuts the text at 20 characters and gives its length instead, since some texts here have ten
// million digits.
void PrintTo(const ValueCase &c, std::ostream *out)
{
    *out << '"' << c.text.substr(0, 20) << '"';
    if (c.text.size() > 20)
        *out << " (" << c.text.size() << " characters)";
}

class ValueToBytesTest : public testing::TestWithParam<ValueCase>
{};

// The word `c.text` gives, low byte first, or its refusal.
void ExpectWord(const ValueCase &c)
{
    const auto bytes = ValueToBytes(c.text);
    if (!c.word) {
        // The byte is read only if the expectation fails, that is, when there are bytes after all.
        EXPECT_FALSE(bytes.ok()) << testing::PrintToString(c) << " gave " << int((*bytes)[0]);
        return;
    }
    ASSERT_TRUE(bytes.ok()) << testing::PrintToString(c) << bytes.message();
    // 300 is 0x012C: the low byte is 44 and the high byte 1.
    EXPECT_EQ((*bytes)[0], *c.word & 0xFF) << testing::PrintToString(c);
    EXPECT_EQ((*bytes)[1], *c.word >> 8) << testing::PrintToString(c);
}

TEST_P(ValueToBytesTest, EncodesTheRoundedValueLowByteFirst)
{
    ExpectWord(GetParam());
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Rounding comes before the range
// check, so 65535.4 passes as 65535 and -0.4 as 0, while 65535.5 is refused as 65536.
INSTANTIATE_TEST_SUITE_P(
    Texts, ValueToBytesTest,
    testing::Values(ValueCase{"", 0}, ValueCase{"0", 0}, ValueCase{"300", 300},
                    ValueCase{" 100", 100}, ValueCase{"1 0", 10}, ValueCase{"\t1\n2 3", 123},
                    ValueCase{"+7", 7}, ValueCase{"1e2", 100}, ValueCase{"1E+2", 100},
                    ValueCase{"1D2", 100}, ValueCase{"1d2", 100}, ValueCase{"25e-1", 2},
                    ValueCase{"1e", 1}, ValueCase{"1e+", 1}, ValueCase{"&H1F", 31},
                    ValueCase{"&hff", 255}, ValueCase{"&HFFFF", 65535}, ValueCase{"&O17", 15},
                    ValueCase{"&o8", 0}, ValueCase{"&X12", 0}, ValueCase{"12abc", 12},
                    ValueCase{"abc", 0}, ValueCase{"-", 0}, ValueCase{".", 0}, ValueCase{".5", 0},
                    ValueCase{"1.5", 2}, ValueCase{"5.", 5}, ValueCase{"255.6", 256},
                    ValueCase{"2.5", 2}, ValueCase{"3.5", 4}, ValueCase{"-0.4", 0},
                    ValueCase{"65535", 65535}, ValueCase{"65535.4", 65535}, ValueCase{"1,5", 1},
                    ValueCase{"-1", std::nullopt}, ValueCase{"-5", std::nullopt},
                    ValueCase{"65535.5", std::nullopt}, ValueCase{"65536", std::nullopt},
                    ValueCase{"&H10000", std::nullopt}, ValueCase{"1e400", std::nullopt},
                    ValueCase{"1e-400", 0}, ValueCase{"1e99999999999", std::nullopt},
                    ValueCase{std::string(400, '9'), std::nullopt},
                    ValueCase{"0." + std::string(400, '0') + "1", 0},
                    ValueCase{"1e-99999999999999999999" + std::string(30, '9'), 0}));

// Mantissas longer than the exponent is large. The ten million digits are written out in the
// test, not in a table that every run of the program would build.
TEST(ValueToBytes, MantissaOfTenMillionDigitsMeetsItsExponent)
{
    // Ten million zeros after the 1 make 10^10,000,000, and the exponent takes it to
    // 10^-89,999,999, which rounds to 0. The second text starts at 10^-10,000,001 and its exponent
    // lifts it to 10^89,999,998, far out of range.
    const std::string digits(10'000'000, '0');
    for (const ValueCase &c : {ValueCase{"1" + digits + "e-99999999", 0},
                               ValueCase{"0." + digits + "1e99999999", std::nullopt}})
        ExpectWord(c);
}

TEST(ReadNumber, ReadsTheFullStopWhateverTheLocale)
{
    EXPECT_DOUBLE_EQ(ReadNumber("12.25"), 12.25);
    EXPECT_DOUBLE_EQ(ReadNumber("-1 2.5e1x"), -125.0);
    EXPECT_DOUBLE_EQ(ReadNumber("&H"), 0.0);
}
