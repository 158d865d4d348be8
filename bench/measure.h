// Small helpers shared by the in-process benchmarks: a clock, order statistics, /proc figures.
#ifndef BENCH_MEASURE_H
#define BENCH_MEASURE_H

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double microseconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::micro>(to - from).count();
}

struct Summary {
    double median = 0;
    double min = 0;
    double max = 0;
    double mean = 0;
};

inline Summary summarise(std::vector<double> values)
{
    Summary s;
    if (values.empty()) {
        return s;
    }
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    s.min = values.front();
    s.max = values.back();
    double sum = 0;
    for (double v : values) {
        sum += v;
    }
    s.mean = sum / double(n);
    return s;
}

// One line per figure, read by scripts/bench: name, median, min, max (all in microseconds).
inline void report(const char* name, const Summary& s)
{
    std::printf("result %s %.3f %.3f %.3f\n", name, s.median, s.min, s.max);
}

// A field of a process's status in kB (VmRSS, VmHWM, ...), or -1.
inline long statusKb(const char* field, const char* statusFile = "/proc/self/status")
{
    std::FILE* f = std::fopen(statusFile, "r");
    if (!f) {
        return -1;
    }
    char line[256];
    long value = -1;
    const std::size_t len = std::strlen(field);
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, field, len) == 0 && line[len] == ':') {
            std::sscanf(line + len + 1, "%ld", &value);
            break;
        }
    }
    std::fclose(f);
    return value;
}

} // namespace bench

#endif
