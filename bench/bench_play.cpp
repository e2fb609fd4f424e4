// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A stretch of real play on the real clock: a construction and a clown-fish order both
// running while the resource center is on display. Prints the CPU time over WINDOW_MS
// (20000 by default) from the order, the lateness of the two 200 ms job timers over that
// stretch and of the 30 s income timer at its first tick, and the peak memory.
//   bench_play [WINDOW_MS]

#include <cstdio>
#include <cstdlib>

#include "bench/BenchClock.h"
#include "bench/CpuMeter.h"
#include "bench/EventLoop.h"
#include "bench/GameApplication.h"
#include "bench/PlayScript.h"
#include "bench/Summary.h"
#include "rules/Ledger.h"

namespace {

using torvella::bench::PlayScript;
using torvella::bench::Summary;

constexpr long kDefaultWindowMs = 20000;

void PrintLateness(const char* name, const Summary& late) {
    std::printf("%s_fires=%zu\n%s_late_mean_ms=%.3f\n%s_late_max_ms=%.3f\n", name, late.count, name,
                late.mean, name, late.max);
}

int Play(int windowMs) {
    using namespace torvella::bench;
    PlayScript script;
    if (!script.StartBothJobs()) {
        std::fprintf(stderr, "bench_play: the construction and the order did not both start\n");
        return 1;
    }
    CpuMeter cpu;
    cpu.Start();
    EventLoop::RunFor(windowMs);
    cpu.Stop();
    const Summary jobs = Summary::Of(script.JobLatenessMs(BenchClock::NowNs()));
    if (!script.WaitForIncome() || jobs.count == 0) {
        std::fprintf(stderr, "bench_play: a timer never fired\n");
        return 1;
    }
    std::printf("cpu_s=%.3f\nwall_s=%.3f\ncpu_s_per_min=%.3f\n", cpu.CpuSeconds(),
                cpu.WallSeconds(), cpu.CpuSecondsPerMinute());
    PrintLateness("tick", jobs);
    PrintLateness("income", Summary::Of(script.IncomeLatenessMs()));
    std::printf("peak_rss_kb=%ld\n", CpuMeter::PeakRssKb());
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    const torvella::bench::GameApplication application(argc, argv);
    const long windowMs = argc > 1 ? std::strtol(argv[1], nullptr, 10) : kDefaultWindowMs;
    if (argc > 2 || windowMs <= 0 || windowMs > torvella::Ledger::kIncomeTickMs) {
        std::fprintf(stderr, "usage: bench_play [WINDOW_MS, at most %d]\n",
                     torvella::Ledger::kIncomeTickMs);
        return 2;
    }
    return Play(static_cast<int>(windowMs));
}
