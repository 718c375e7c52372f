// The processors the finder reads on: those the process is bound to, not all the machine has.

#include "detect/usable_cores.h"

#include <gtest/gtest.h>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sched.h>
#endif

namespace menumaker::detect_tests {
namespace {

#ifdef _WIN32
using Mask = DWORD_PTR;

Mask Allowed()
{
    DWORD_PTR process = 0, system = 0;
    GetProcessAffinityMask(GetCurrentProcess(), &process, &system);
    return process;
}

bool BindTo(Mask mask)
{
    return SetProcessAffinityMask(GetCurrentProcess(), mask) != 0;
}

// Splits the mask into one mask per set bit, lowest first: 0b1011 gives 1, 2 and 8. Mask{1} keeps
// the shift as wide as the mask, where a plain int 1 could not reach the high bits.
std::vector<Mask> SingleProcessors(Mask allowed)
{
    std::vector<Mask> single;
    for (unsigned bit = 0; bit < sizeof(Mask) * 8; ++bit)
        if (allowed & (Mask{1} << bit))
            single.push_back(Mask{1} << bit);
    return single;
}

Mask Union(const std::vector<Mask> &parts)
{
    Mask mask = 0;
    for (Mask part : parts)
        mask |= part;
    return mask;
}
#else
using Mask = cpu_set_t;

Mask Allowed()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    sched_getaffinity(0, sizeof set, &set);
    return set;
}

bool BindTo(const Mask &mask)
{
    // A pid of 0 means the calling thread; threads it starts afterwards inherit the binding.
    return sched_setaffinity(0, sizeof mask, &mask) == 0;
}

std::vector<Mask> SingleProcessors(const Mask &allowed)
{
    std::vector<Mask> single;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) {
            cpu_set_t one;
            // A local cpu_set_t starts with indeterminate bits, so it is cleared before one
            // processor is set in it.
            CPU_ZERO(&one);
            CPU_SET(cpu, &one);
            single.push_back(one);
        }
    return single;
}

Mask Union(const std::vector<Mask> &parts)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (const Mask &part : parts)
        CPU_OR(&set, &set, &part);
    return set;
}
#endif

class UsableCores : public testing::TestWithParam<unsigned>
{};

// Binds to the first `bound` allowed processors and counts while bound: with 0, 2 and 3 allowed
// and a bound of 2, it runs on 0 and 2 and expects 2.
TEST_P(UsableCores, CountsTheProcessorsTheProcessIsBoundTo)
{
    const Mask allowed = Allowed();
    const std::vector<Mask> single = SingleProcessors(allowed);
    const unsigned bound = GetParam();
    // Also keeps `single.begin() + bound` below within the vector.
    if (single.size() < bound)
        GTEST_SKIP() << "the test may run on " << single.size() << " processors only";
    ASSERT_TRUE(BindTo(Union({single.begin(), single.begin() + bound})));
    const unsigned counted = detect::platform::UsableCores();
    // Restored before the check, so that the next case again starts from all the processors
    // allowed.
    BindTo(allowed);
    EXPECT_EQ(counted, bound);
}

INSTANTIATE_TEST_SUITE_P(Bound, UsableCores, testing::Values(1u, 2u, 3u));

TEST(UsableCoresUnbound, AllTheProcessorsAllowed)
{
    EXPECT_EQ(detect::platform::UsableCores(), SingleProcessors(Allowed()).size());
}

} // namespace
} // namespace menumaker::detect_tests
