#pragma once
// What the benchmark programs measure with: the monotonic clock in nanoseconds, read the same
// way by the start-up bench and by the module that ends a started program (their two readings
// are subtracted across processes), and the median of a run's figures.

#include <algorithm>
#include <ctime>
#include <vector>

namespace bench {

inline long long ahoraNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// The median; -1 when there is nothing to take it of.
inline double mediana(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace bench
