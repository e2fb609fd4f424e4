// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace torvella::bench {

// One time line for a launcher and the programs it starts: steady_clock reads
// CLOCK_MONOTONIC on Linux, which all processes share, so their readings compare.
class BenchClock {
  public:
    static std::int64_t NowNs();
    static double ToMs(std::int64_t ns) { return static_cast<double>(ns) / 1e6; }
};

}  // namespace torvella::bench
