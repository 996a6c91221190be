// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

#pragma once

// Small helpers the benchmarks share: clocks, statistics and the process's
// own resource figures.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <cerrno>

#include <sys/resource.h>
#include <time.h>

namespace ostavrin::bench {

using Clock = std::chrono::steady_clock;

inline double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The kernel's own sleeps, the references the program is judged against.
// The standard library's steady clock is CLOCK_MONOTONIC on Linux.
inline timespec toTimespec(std::chrono::nanoseconds ns) {
    return {static_cast<time_t>(ns.count() / 1000000000),
            static_cast<long>(ns.count() % 1000000000)};
}

// Sleeps for `d` from now (one relative clock_nanosleep).
inline void sleepFor(std::chrono::nanoseconds d) {
    const timespec wait = toTimespec(d);
    clock_nanosleep(CLOCK_MONOTONIC, 0, &wait, nullptr);
}

// Sleeps until the moment `due` (an absolute clock_nanosleep, TIMER_ABSTIME).
inline void sleepUntil(Clock::time_point due) {
    const timespec when = toTimespec(due.time_since_epoch());
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &when, nullptr) == EINTR) {
    }
}

// The q-quantile (0..1) by nearest rank; 0 for no samples.
inline double quantile(std::vector<double> samples, double q) {
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<std::size_t>(q * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[std::min(rank, samples.size() - 1)];
}

inline double maximum(const std::vector<double>& samples) {
    return samples.empty() ? 0 : *std::max_element(samples.begin(), samples.end());
}

// A line of /proc/self/status in kB, e.g. "VmRSS" or "VmHWM".
inline long statusKilobytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0)
            return std::stol(line.substr(key.size() + 1));
    return -1;
}

struct Usage {
    double cpuSeconds;
    long voluntarySwitches;
    long involuntarySwitches;
};

inline Usage usageNow() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto seconds = [](const timeval& t) {
        return double(t.tv_sec) + double(t.tv_usec) / 1e6;
    };
    return {seconds(u.ru_utime) + seconds(u.ru_stime), u.ru_nvcsw, u.ru_nivcsw};
}

// One result row: what was measured, its figure, the target, whether met.
inline void row(const std::string& what, const std::string& figure, const std::string& target,
                bool met) {
    std::printf("| %s | %s | %s | %s |\n", what.c_str(), figure.c_str(), target.c_str(),
                target.empty() ? "" : (met ? "met" : "**missed**"));
    std::fflush(stdout);
}

inline std::string format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

} // namespace ostavrin::bench
