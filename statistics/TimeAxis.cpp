// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statistics/TimeAxis.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "statistics/GameTimeText.h"

namespace torvella {
namespace {

constexpr std::int64_t kSecondMs = 1000;
constexpr std::int64_t kMinuteMs = 60 * kSecondMs;
constexpr std::int64_t kDayMs = 24 * GameTimeText::kHourMs;
// The steps rise from a second to a day, so TimeStep's first match is the finest step that fits.
constexpr std::array<std::int64_t, 18> kRoundSteps = {kSecondMs,
                                                      2 * kSecondMs,
                                                      5 * kSecondMs,
                                                      10 * kSecondMs,
                                                      15 * kSecondMs,
                                                      30 * kSecondMs,
                                                      kMinuteMs,
                                                      2 * kMinuteMs,
                                                      5 * kMinuteMs,
                                                      10 * kMinuteMs,
                                                      15 * kMinuteMs,
                                                      30 * kMinuteMs,
                                                      GameTimeText::kHourMs,
                                                      2 * GameTimeText::kHourMs,
                                                      3 * GameTimeText::kHourMs,
                                                      6 * GameTimeText::kHourMs,
                                                      12 * GameTimeText::kHourMs,
                                                      kDayMs};

// This takes the first round step, no finer than finest, with fewer than most whole steps in the
// span. For example, a 10-minute span with most 6 skips 1 s through 1 min (600 down to 10 steps)
// and takes 2 min (5 steps).
std::int64_t TimeStep(std::int64_t span, std::int64_t most, std::int64_t finest) {
    for (const std::int64_t step : kRoundSteps) {
        if (step >= finest && span / step < most) {
            return step;
        }
    }
    // Days at a time, as many as it takes.
    return (span / most / kDayMs + 1) * kDayMs;
}

}  // namespace

TimeAxis::TimeAxis(std::int64_t start, std::int64_t end)
    : start_(start), end_(std::max(end, start + kSecondMs)) {}

double TimeAxis::Fraction(std::int64_t at) const {
    // Not clamped: a time before the start or after the end gives below 0 or above 1.
    return static_cast<double>(at - start_) / static_cast<double>(end_ - start_);
}

std::int64_t TimeAxis::At(double fraction) const {
    // The inverse of Fraction, rounded to the nearest millisecond.
    return start_ + std::llround(fraction * static_cast<double>(end_ - start_));
}

std::vector<std::int64_t> TimeAxis::Ticks(std::int64_t most) const {
    if (most <= 0) {
        return {};
    }
    // The test is on the end, not the span, so an axis from 59:00 to 61:00 already steps by whole
    // minutes.
    const std::int64_t finest = end_ > GameTimeText::kHourMs ? kMinuteMs : kSecondMs;
    const std::int64_t step = TimeStep(end_ - start_, most, finest);
    std::vector<std::int64_t> ticks;
    // The first tick is the start rounded up to a multiple of the step, for example start 61000
    // with step 30000 gives 90000. The ticks then run through the end inclusive.
    for (std::int64_t tick = (start_ + step - 1) / step * step; tick <= end_; tick += step) {
        ticks.push_back(tick);
    }
    return ticks;
}

}  // namespace torvella
