// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/CpuMeter.h"

#include <sys/resource.h>

#include "bench/BenchClock.h"

namespace torvella::bench {
namespace {

// Adds the microseconds as a fraction of a second: 2 s and 500000 µs give 2.5.
double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// RUSAGE_SELF covers the whole process, every thread included. The result of getrusage is not
// checked, so a failed call yields the zeroed struct.
rusage Usage() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage;
}

}  // namespace

void CpuMeter::Start() {
    cpuStart_ = CpuNow();
    wallStartNs_ = BenchClock::NowNs();
}

void CpuMeter::Stop() {
    cpuStop_ = CpuNow();
    wallStopNs_ = BenchClock::NowNs();
}

double CpuMeter::WallSeconds() const {
    // The nanosecond span goes through ToMs and is then divided by 1000 to give seconds.
    return BenchClock::ToMs(wallStopNs_ - wallStartNs_) / 1000;
}

double CpuMeter::CpuSecondsPerMinute() const {
    const double wall = WallSeconds();
    // CPU time is scaled to one minute of wall time: 3 s of CPU over 30 s of wall gives 6. A zero
    // wall span gives 0 rather than a division by zero.
    return wall > 0 ? CpuSeconds() / wall * 60 : 0;
}

long CpuMeter::PeakRssKb() {
    // ru_maxrss is the peak over the life of the process, not over the measured stretch.
    return Usage().ru_maxrss;
}

double CpuMeter::CpuNow() {
    const rusage usage = Usage();
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

}  // namespace torvella::bench
