#pragma once

// What differs between systems in counting the processors a program may run on.
namespace menumaker::detect::platform {

// The processors this process may run on: fewer than the machine has where it was started
// bound to some of them (taskset, a container's share, a job object). At least 1.
unsigned UsableCores();

} // namespace menumaker::detect::platform
