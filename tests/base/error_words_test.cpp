#include "base/error_words.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <string>
#include <system_error>

using menumaker::ErrorWords;

namespace {

struct Words
{
    const char *name;
    std::error_code error;
    std::string words;
};

void PrintTo(const Words &words, std::ostream *out)
{
    *out << words.name;
}

class ErrorWordsTest : public ::testing::TestWithParam<Words>
{};

TEST_P(ErrorWordsTest, AreTheTableOfTheErrorsOwnCategory)
{
    EXPECT_EQ(ErrorWords(GetParam().error), GetParam().words);
}

std::vector<Words> Cases()
{
    std::vector<Words> cases = {
        {"errnoNoSuchFile", std::error_code(ENOENT, std::generic_category()),
         "No such file or directory"},
        {"errnoPermission", std::error_code(EACCES, std::generic_category()), "Permission denied"},
    };
#ifndef _WIN32
    // errno values are the system's own codes.
    cases.push_back(
        {"systemPermission", std::error_code(EACCES, std::system_category()), "Permission denied"});
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Errors, ErrorWordsTest, ::testing::ValuesIn(Cases()),
                         [](const auto &info) { return std::string(info.param.name); });

#ifdef _WIN32
// The system's words differ from one Windows to another (and under Wine); what is sure is
// that they are not the C library's words for the same number, which mean another error.
TEST(ErrorWordsTest, WindowsCodesAreTheSystemsWordsNotTheCLibrarys)
{
    for (const int code : {2, 5, 32, 126}) {
        SCOPED_TRACE(code);
        const std::string words = ErrorWords(std::error_code(code, std::system_category()));
        EXPECT_FALSE(words.empty());
        EXPECT_NE(words, std::generic_category().message(code));
        EXPECT_EQ(words.find("nknown"), std::string::npos);
        EXPECT_NE(words.back(), '.');
        EXPECT_NE(words.back(), '\n');
    }
}
#endif

} // namespace
