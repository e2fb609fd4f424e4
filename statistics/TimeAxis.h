// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

namespace torvella {

// Where a game time goes across the chart, and the round times to mark on the axis.
class TimeAxis {
  public:
    // From `start` to `end` in game milliseconds; a span of no time is widened to a second.
    TimeAxis(std::int64_t start, std::int64_t end);

    std::int64_t Start() const { return start_; }
    std::int64_t End() const { return end_; }
    // From 0 at the start to 1 at the end.
    double Fraction(std::int64_t at) const;
    // The game time at a fraction of the axis.
    std::int64_t At(double fraction) const;
    // Round times (whole seconds, minutes or hours) at most `most` of them; never finer
    // than a minute once the axis passes an hour, whose labels show no seconds.
    std::vector<std::int64_t> Ticks(std::int64_t most) const;

  private:
    std::int64_t start_;
    std::int64_t end_;
};

}  // namespace torvella
