#pragma once

#include <ctime>

namespace Bench {

// CPU seconds this thread has used: benchmarks that time one phase of a frame by hand
// report it, so that other load on the machine does not count.
inline double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace Bench
