// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program RUNS times and reports how long each took from its launch to the first
// frame it reports (a line painted_ns=, on the shared monotonic clock), and its peak memory.
//   bench_startup RUNS PROGRAM [ARGUMENTS...]

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchClock.h"
#include "bench/Summary.h"

namespace {

using torvella::bench::BenchClock;

// One run's result: the time from just before the spawn to the frame the child reports, and the
// child's ru_maxrss as wait4 gives it.
struct Run {
    double startupMs = 0;
    long peakRssKb = 0;
};

// Reads until read returns 0, which comes only once every copy of the pipe's write end is closed,
// or -1, whose error ends the text with what was gathered.
std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

// Only the first painted_ns= counts, and anything but digits after it makes strtoll give 0 rather
// than nullopt: output "ready\npainted_ns=1500\n" gives 1500.
std::optional<long long> PaintedNs(const std::string& output) {
    const std::string key = "painted_ns=";
    const std::size_t at = output.find(key);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    return std::strtoll(output.c_str() + at + key.size(), nullptr, 10);
}

std::optional<Run> RunOnce(char** argv) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    pid_t child = 0;
    // Taken before the spawn, so the spawn's own cost counts in the startup.
    const std::int64_t launched = BenchClock::NowNs();
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its write end at once: kept open, it would stop ReadAll from ever seeing
    // the end of the output.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return std::nullopt;
    }
    // The whole output is read before waiting, so a child writing more than the pipe holds is not
    // left blocked while the parent waits for it to exit.
    const std::string output = ReadAll(pipeFds[0]);
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const std::optional<long long> painted = PaintedNs(output);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !painted) {
        return std::nullopt;
    }
    return Run{BenchClock::ToMs(*painted - launched), usage.ru_maxrss};
}

}  // namespace

int main(int argc, char* argv[]) {
    // Fewer arguments than RUNS and PROGRAM, or a RUNS that is not a number, gives 0 and so the
    // usage line.
    const long runs = argc > 2 ? std::strtol(argv[1], nullptr, 10) : 0;
    if (runs <= 0 || runs > 1000) {
        std::fprintf(stderr, "usage: bench_startup RUNS PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    std::vector<double> startups;
    long peakRssKb = 0;
    for (long i = 0; i < runs; ++i) {
        const std::optional<Run> run = RunOnce(argv + 2);
        if (!run) {
            std::fprintf(stderr, "bench_startup: %s failed or reported no frame\n", argv[2]);
            return 1;
        }
        startups.push_back(run->startupMs);
        peakRssKb = std::max(peakRssKb, run->peakRssKb);
    }
    const torvella::bench::Summary startup = torvella::bench::Summary::Of(startups);
    std::printf("runs=%zu\nstartup_median_ms=%.2f\nstartup_min_ms=%.2f\nstartup_max_ms=%.2f\n",
                startup.count, startup.median, startup.min, startup.max);
    std::printf("peak_rss_kb=%ld\n", peakRssKb);
    return 0;
}
