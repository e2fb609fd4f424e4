// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/Summary.h"

#include <algorithm>
#include <numeric>

namespace torvella::bench {

// values is taken by value, so sorting leaves the caller's vector unchanged.
Summary Summary::Of(std::vector<double> values) {
    Summary summary;
    if (values.empty()) {
        return summary;
    }
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    summary.count = n;
    summary.mean = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(n);
    // For an odd count the median is the middle value; for an even count it is the mean of the two
    // middle values, so {1, 3, 4, 10} gives 3.5.
    summary.median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    // After the sort, the first and last elements are the minimum and the maximum.
    summary.min = values.front();
    summary.max = values.back();
    return summary;
}

}  // namespace torvella::bench
