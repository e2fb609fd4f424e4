// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statistics/ValueAxis.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace torvella {
namespace {

constexpr double kLargest = std::numeric_limits<double>::max();

// An infinity is clamped to the largest finite double, so later sums and logarithms stay finite.
double Finite(double value) {
    return std::clamp(value, -kLargest, kLargest);
}

// 1, 2 or 5 times a power of ten, no less than `rough`.
double RoundStep(double rough) {
    // power is the largest power of ten not above rough. For example, rough 37 gives power 10,
    // then 10 and 20 are too small and 50 is returned; rough 7 falls through to 10.
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double times : {1.0, 2.0, 5.0}) {
        if (times * power >= rough) {
            return times * power;
        }
    }
    return 10.0 * power;
}

}  // namespace

void ValueAxis::Include(double value) {
    // NaN never widens the axis. The first other value sets both lowest_ and highest_, and later
    // values only widen them.
    if (std::isnan(value)) {
        return;
    }
    value = Finite(value);
    lowest_ = any_ ? std::min(lowest_, value) : value;
    highest_ = any_ ? std::max(highest_, value) : value;
    if (value > 0) {
        // Only positive values reach lowestAboveZero_, for the logarithmic scale. A value of zero
        // or below there is read as none yet.
        lowestAboveZero_ = lowestAboveZero_ > 0 ? std::min(lowestAboveZero_, value) : value;
    }
    any_ = true;
}

void ValueAxis::Settle(Scale scale) {
    scale_ = scale;
    if (scale == Scale::Linear) {
        // The linear range always includes zero: values from 5 to 40 give 0 to 40, and all zeros
        // give 0 to 1.
        bottom_ = std::min(lowest_, 0.0);
        top_ = std::max(highest_, 0.0);
        if (top_ == bottom_) {
            top_ = 1;
        }
        return;
    }
    // With no positive value, the logarithmic range is the single decade from 10^0 to 10^1.
    if (lowestAboveZero_ <= 0) {
        bottom_ = 0;
        top_ = 1;
        return;
    }
    // On the logarithmic scale, bottom_ and top_ are decade exponents. For example, a lowest
    // positive of 3 and a highest of 4500 give floor(0.48) = 0 and ceil(3.65) = 4, so 1 to 10000,
    // and the range is always at least one decade.
    bottom_ = std::floor(std::log10(lowestAboveZero_));
    top_ = std::max(std::ceil(std::log10(highest_)), bottom_ + 1);
}

double ValueAxis::Fraction(double value) const {
    if (std::isnan(value)) {
        // NaN goes to the bottom, as do zero and negative values on the logarithmic scale, which
        // stay at fraction 0.
        return 0;
    }
    double fraction = 0;
    if (scale_ == Scale::Linear) {
        // In halves, so that the span of -1e308 to 1e308 stays finite.
        fraction = (Finite(value) / 2 - bottom_ / 2) / (top_ / 2 - bottom_ / 2);
    } else if (value > 0) {
        fraction = (std::log10(Finite(value)) - bottom_) / (top_ - bottom_);
    }
    // Values outside the settled range are pinned to the edges.
    return std::clamp(fraction, 0.0, 1.0);
}

std::vector<double> ValueAxis::Ticks(std::size_t most) const {
    if (most == 0) {
        // A request for no ticks returns none.
        return {};
    }
    return scale_ == Scale::Linear ? LinearTicks(most) : LogarithmicTicks(most);
}

std::vector<double> ValueAxis::LinearTicks(std::size_t most) const {
    const double halfSpan = top_ / 2 - bottom_ / 2;
    // The step is worked out in halves so the span cannot overflow. For example, 0 to 40 with most
    // 5 gives a rough step of 8, which rounds up to 10, and ticks 0, 10, 20, 30, 40.
    const double step = RoundStep(halfSpan / static_cast<double>(most) * 2);
    std::vector<double> ticks;
    // If the step still overflows, the axis gets a single tick at zero.
    if (!std::isfinite(step)) {
        ticks.push_back(0);
        return ticks;
    }
    // The loop stops at top_, after at most most + 1 ticks, or at the first non-finite tick.
    for (double tick = std::ceil(bottom_ / step) * step;
         tick <= top_ && ticks.size() <= most && std::isfinite(tick); tick += step) {
        // A tick next to zero can come out as 1e-13 from the steps' rounding.
        ticks.push_back(std::fabs(tick) < step / 1e6 ? 0 : tick);
    }
    return ticks;
}

std::vector<double> ValueAxis::LogarithmicTicks(std::size_t most) const {
    const double decades = top_ - bottom_;
    // Whole decades per step. For example, exponents 0 to 4 with most 3 give a step of ceil(4/3) =
    // 2, so ticks at 1, 100 and 10000.
    const double step = std::ceil(decades / static_cast<double>(most));
    std::vector<double> ticks;
    for (double power = bottom_; power <= top_; power += step) {
        const double tick = std::pow(10.0, power);
        // Powers of ten past the largest double overflow to infinity and are left out.
        if (std::isfinite(tick)) {
            ticks.push_back(tick);
        }
    }
    return ticks;
}

}  // namespace torvella
