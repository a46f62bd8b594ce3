#pragma once
// What the benchmark programs measure with: the monotonic clock in nanoseconds, read the same
// way by the start-up bench and by the module preloaded into a started program (their two
// readings are subtracted across processes), a process's resident memory, and the median of a
// run's figures.

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <unistd.h>
#include <vector>

namespace bench {

inline long long ahoraNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// The resident memory of process `pid` (0: this one) in KiB; -1 when it cannot be read (the
// process has gone).
inline long long memoriaResidenteKib(long long pid) {
    const std::string fichero = pid == 0 ? std::string("/proc/self/statm") : "/proc/" + std::to_string(pid) + "/statm";
    long long paginas = 0, residentes = -1;
    if (FILE* f = std::fopen(fichero.c_str(), "r")) {
        if (std::fscanf(f, "%lld %lld", &paginas, &residentes) != 2) residentes = -1;
        std::fclose(f);
    }
    return residentes < 0 ? -1 : residentes * (sysconf(_SC_PAGESIZE) / 1024);
}

// The median; -1 when there is nothing to take it of.
inline double mediana(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace bench
