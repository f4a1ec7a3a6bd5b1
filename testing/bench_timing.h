// SPDX-License-Identifier: MIT
#pragma once
// For benchmarks that time a step and its yardstick in turn in the same run (header only:
// benchmarks build without the test libraries): the seconds since a start, and the median
// of the times taken, which a stray slow turn on a shared machine does not move.
#include <algorithm>
#include <chrono>
#include <vector>

namespace varno::testing {

using BenchClock = std::chrono::steady_clock;

inline double secondsSince(BenchClock::time_point start) {
    return std::chrono::duration<double>(BenchClock::now() - start).count();
}

inline double median(std::vector<double> times) {
    if (times.empty())
        return 0;
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace varno::testing
