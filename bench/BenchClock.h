#pragma once

// CPU clocks for the benchmarks: the calling thread's own time (what the game's thread spends,
// apart from the software rasteriser's worker threads) and the whole process's.

#include <time.h>

namespace bench {

inline double CpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

inline double ThreadCpuSeconds() { return CpuSeconds(CLOCK_THREAD_CPUTIME_ID); }

}  // namespace bench
