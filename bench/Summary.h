// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <vector>

namespace torvella::bench {

// What a run reports of a set of measurements.
struct Summary {
    std::size_t count = 0;
    double mean = 0;
    double median = 0;
    double min = 0;
    double max = 0;

    // All zero for no values.
    static Summary Of(std::vector<double> values);
};

}  // namespace torvella::bench
