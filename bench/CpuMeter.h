// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace torvella::bench {

// The CPU time (user and system, every thread) and the wall time of this process over a
// stretch between Start and Stop.
class CpuMeter {
  public:
    void Start();
    void Stop();
    double CpuSeconds() const { return cpuStop_ - cpuStart_; }
    double WallSeconds() const;
    double CpuSecondsPerMinute() const;

    // The peak resident set of this process so far.
    static long PeakRssKb();

  private:
    static double CpuNow();

    double cpuStart_ = 0;
    double cpuStop_ = 0;
    std::int64_t wallStartNs_ = 0;
    std::int64_t wallStopNs_ = 0;
};

}  // namespace torvella::bench
