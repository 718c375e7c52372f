/*
 * Counts the processors in the calling thread's affinity mask, or failing that the hardware's,
 * where 0 means unknown and becomes 1.
 */
#include "detect/usable_cores.h"

#include <algorithm>
#include <sched.h>
#include <thread>

namespace menumaker::detect::platform {

unsigned UsableCores()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&allowed)));
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace menumaker::detect::platform
