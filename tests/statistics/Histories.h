// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "rules/EconomyHistory.h"

namespace torvella::tests {

constexpr double kLargest = std::numeric_limits<double>::max();

using Figures = std::array<double, EconomyHistory::kSeries>;

// A point whose eight series hold one figure each over its whole span.
inline EconomyHistory::Point FlatPoint(std::int64_t at, const Figures& figures) {
    EconomyHistory::Point point{.at = at};
    for (std::size_t series = 0; series < figures.size(); ++series) {
        point.series.at(series) = {figures.at(series), figures.at(series), figures.at(series)};
    }
    return point;
}

// `count` points 30 seconds apart, the figures never changing.
inline std::vector<EconomyHistory::Point> FlatPoints(std::size_t count, const Figures& figures) {
    std::vector<EconomyHistory::Point> points;
    points.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        points.push_back(FlatPoint(static_cast<std::int64_t>(i) * 30000, figures));
    }
    return points;
}

inline EconomyHistory HistoryOf(std::vector<EconomyHistory::Point> points,
                                EconomyHistory::Milestones reached = {}, bool fromNewGame = true) {
    const std::int64_t elapsed = points.empty() ? 0 : points.back().at;
    return EconomyHistory::FromParts(std::move(points), {}, reached, fromNewGame, elapsed);
}

}  // namespace torvella::tests
