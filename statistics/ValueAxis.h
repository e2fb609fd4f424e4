// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <vector>

namespace torvella {

// Where a figure goes up the chart, on a linear or a logarithmic scale. The figures reach
// 1e308, where a difference of two can overflow, and may be zero or below, which has no
// logarithm: every figure still gets a place, never NaN.
class ValueAxis {
  public:
    enum class Scale { Linear, Logarithmic };

    // Takes every figure to show; infinities count as the largest finite figures and NaN
    // as none.
    void Include(double value);
    // The axis runs over the figures included: a linear one always from zero or below, a
    // logarithmic one over whole powers of ten from the lowest figure above zero.
    void Settle(Scale scale);

    // From 0 at the bottom to 1 at the top; figures outside the axis (zero and below on
    // the logarithmic scale) sit on its edge.
    double Fraction(double value) const;
    // The figures to mark on the axis, bottom up, at most `most` of them.
    std::vector<double> Ticks(std::size_t most) const;

  private:
    std::vector<double> LinearTicks(std::size_t most) const;
    std::vector<double> LogarithmicTicks(std::size_t most) const;

    double lowest_ = 0;
    double highest_ = 0;
    double lowestAboveZero_ = 0;
    bool any_ = false;
    Scale scale_ = Scale::Linear;
    // Linear: the figures at the ends. Logarithmic: their powers of ten.
    double bottom_ = 0;
    double top_ = 1;
};

}  // namespace torvella
