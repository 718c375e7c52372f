#pragma once

// How the tests' tables of cases are named and printed, shared by every test executable.

#include <ostream>
#include <string>

namespace menumaker::testing {

// How GoogleTest prints a table case that carries a short name of its own, in failures. A test
// file takes it into the namespace of its cases (`using menumaker::testing::PrintTo;`), where
// GoogleTest looks for it.
template <typename Case>
requires requires(const Case &c)
{
    c.name;
}
void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

// Names each instance of a parameterised test after the name its case carries.
struct CaseName
{
    template <typename Info> std::string operator()(const Info &info) const
    {
        return info.param.name;
    }
};

} // namespace menumaker::testing
