// Any text in a numeric field: reading it never fails, and what it reads to obeys the rules
// of the field whatever blanks stand in it.
#include "formats/value_to_bytes.h"
#include "fuzz_require.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

using namespace menumaker;

namespace {

bool Same(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0 || a == b;
}

std::string WithoutBlanks(const std::string &text)
{
    std::string kept;
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            kept.push_back(c);
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string text = input.ConsumeRandomLengthString(1024);
    const double value = ReadNumber(text);
    FUZZ_REQUIRE(!std::isnan(value));

    // The two bytes are the word the value rounds to, when there is one.
    const auto word = ToWord(value);
    const auto bytes = ValueToBytes(text);
    FUZZ_REQUIRE(bytes.ok() == word.ok());
    if (word) {
        FUZZ_REQUIRE((*bytes)[0] == (*word & 0xFF) && (*bytes)[1] == (*word >> 8));
        FUZZ_REQUIRE(std::fabs(value - *word) <= 0.5);
    } else {
        FUZZ_REQUIRE(!std::isfinite(value) || value < -0.5 || value >= 65535.5);
    }

    // Blanks, tabs and line feeds count nowhere.
    std::string spaced = text;
    const char blanks[] = {' ', '\t', '\n'};
    while (input.remaining_bytes() > 0) {
        const std::size_t at = input.ConsumeIntegralInRange<std::size_t>(0, spaced.size());
        spaced.insert(spaced.begin() + static_cast<std::ptrdiff_t>(at),
                      input.PickValueInArray(blanks));
    }
    FUZZ_REQUIRE(Same(ReadNumber(spaced), value));

    // A sign or a leading zero in front of an unsigned number.
    const std::string bare = WithoutBlanks(text);
    const bool startsUnsigned =
        !bare.empty() && (bare[0] == '.' || (bare[0] >= '0' && bare[0] <= '9'));
    if (startsUnsigned) {
        FUZZ_REQUIRE(Same(ReadNumber("+" + text), value));
        FUZZ_REQUIRE(ReadNumber("-" + text) == -value);
        FUZZ_REQUIRE(Same(ReadNumber("0" + text), value));
    }

    // Plain whole numbers read as themselves.
    if (!bare.empty() && bare.size() <= 15 &&
        bare.find_first_not_of("0123456789") == std::string::npos)
        FUZZ_REQUIRE(value == static_cast<double>(std::stoll(bare)));
    return 0;
}
