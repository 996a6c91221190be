// SPDX-FileCopyrightText: 2026 The Ostavrin developers
// SPDX-License-Identifier: MIT

// Start-up to the first painted frame and peak resident memory at that
// moment, as whole processes, for the program, the toolkit's floor (a window
// drawing the same first frame with no logic) and an empty Qt window;
// medians over several runs.
//
// usage: startup_bench PROBE.so OSTAVRIN FLOOR [RUNS]

#include "bench_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Sample {
    double ms;
    long peakKb;
    int imagePlugins; // image-format plugins loaded by the first frame
};

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Starts the program with the probe and waits for its report. With `frame`,
// the probe also saves the first frame there.
bool runOnce(const std::string& probe, const std::vector<std::string>& command, Sample& out,
             const std::string& frame = {}) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return false;
    std::vector<std::string> env{"LD_PRELOAD=" + probe, "QT_QPA_PLATFORM=offscreen",
                                 "OSTAVRIN_PROBE_FD=" + std::to_string(fds[1])};
    if (!frame.empty())
        env.push_back("OSTAVRIN_PROBE_FRAME=" + frame);
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (entry.rfind("LD_PRELOAD=", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0 &&
            entry.rfind("OSTAVRIN_PROBE_", 0) != 0)
            env.push_back(entry);
    }
    std::vector<char*> envp, argv;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = command;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Keep the write end open across exec for the probe; close the read end.
    posix_spawn_file_actions_adddup2(&actions, fds[1], fds[1]);
    pid_t pid = 0;
    const long long started = monotonicNs();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return false;
    }
    char buffer[128] = {};
    const ssize_t got = read(fds[0], buffer, sizeof buffer - 1);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long at = 0;
    long peak = 0;
    int plugins = 0;
    if (got <= 0 || std::sscanf(buffer, "%lld %ld %d", &at, &peak, &plugins) != 3)
        return false;
    out = {double(at - started) / 1e6, peak, plugins};
    return true;
}

std::string contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Whether the program and the floor draw the same first frame, pixel for
// pixel (PNG files of the same picture are the same bytes).
bool sameFirstFrame(const std::string& probe, const std::vector<std::string>& program,
                    const std::vector<std::string>& floor) {
    char folder[] = "/tmp/ostavrin-frames-XXXXXX";
    if (mkdtemp(folder) == nullptr)
        return false;
    const std::string a = std::string(folder) + "/program.png";
    const std::string b = std::string(folder) + "/floor.png";
    Sample ignored{};
    const bool same = runOnce(probe, program, ignored, a) && runOnce(probe, floor, ignored, b) &&
                      !contents(a).empty() && contents(a) == contents(b);
    std::remove(a.c_str());
    std::remove(b.c_str());
    rmdir(folder);
    return same;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: startup_bench PROBE.so OSTAVRIN FLOOR [RUNS]\n");
        return 2;
    }
    const std::string probe = argv[1];
    const int runs = argc > 4 ? std::atoi(argv[4]) : 101;
    struct Subject {
        const char* name;
        std::vector<std::string> command;
        double ms = 0;
        double peakKb = 0;
        int imagePlugins = 0;
    };
    std::vector<Subject> subjects{{"Ostavrin", {argv[2]}},
                                  {"floor: same first frame, no logic", {argv[3]}},
                                  {"empty Qt window", {argv[3], "empty"}}};
    // Runs take turns, so that drift in the machine's load touches all alike.
    std::vector<std::vector<double>> times(subjects.size()), peaks(subjects.size());
    Sample sample{};
    for (Subject& s : subjects)
        (void)runOnce(probe, s.command, sample); // warm the file cache
    for (int i = 0; i < runs; ++i)
        for (std::size_t k = 0; k < subjects.size(); ++k) {
            if (!runOnce(probe, subjects[k].command, sample)) {
                std::fprintf(stderr, "startup_bench: %s gave no report\n", subjects[k].name);
                return 1;
            }
            times[k].push_back(sample.ms);
            subjects[k].imagePlugins = std::max(subjects[k].imagePlugins, sample.imagePlugins);
            peaks[k].push_back(double(sample.peakKb));
        }
    for (std::size_t k = 0; k < subjects.size(); ++k) {
        subjects[k].ms = ostavrin::bench::quantile(times[k], 0.5);
        subjects[k].peakKb = ostavrin::bench::quantile(peaks[k], 0.5);
    }
    using ostavrin::bench::format;
    const Subject& program = subjects[0];
    const Subject& floor = subjects[1];
    const Subject& empty = subjects[2];
    const double timeRatio = program.ms / floor.ms;
    const double memoryRatio = program.peakKb / floor.peakKb;
    ostavrin::bench::row("Start-up to first frame, median of " + std::to_string(runs) +
                             " (ms): program / floor / empty window",
                         format("%.1f", program.ms) + " / " + format("%.1f", floor.ms) + " / " +
                             format("%.1f", empty.ms) + " (" + format("%.3f", timeRatio) +
                             "x the floor)",
                         "<= 1.02x the floor", timeRatio <= 1.02);
    ostavrin::bench::row(
        "Peak resident memory at first frame (MiB): program / floor / empty window",
        format("%.1f", program.peakKb / 1024) + " / " + format("%.1f", floor.peakKb / 1024) +
            " / " + format("%.1f", empty.peakKb / 1024) + " (" + format("%.3f", memoryRatio) +
            "x the floor)",
        "<= 1.01x the floor", memoryRatio <= 1.01);
    const bool same = sameFirstFrame(probe, program.command, floor.command);
    ostavrin::bench::row("First frame of the program and of the floor",
                         same ? "the same pixels" : "different", "the same pixels", same);
    ostavrin::bench::row("Image-format plugins loaded by the first frame: program / floor",
                         std::to_string(program.imagePlugins) + " / " +
                             std::to_string(floor.imagePlugins),
                         "0", program.imagePlugins == 0);
    return 0;
}
