// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "rules/EconomyHistory.h"
#include "rules/Ledger.h"

namespace torvella {

// Histories that recording could have made, of any size the bounds allow, for the tests that
// write, read and check them: points in time order with spans around their first figure,
// marks of every kind with each building completed once at most, milestones within the
// history's time. The buildings it completes are among those it is given: those that the
// game it goes with no longer lists.
class AnyHistory {
  public:
    // Draws any whole figure the game can hold.
    using Figure = std::function<double(std::mt19937&)>;

    static EconomyHistory Make(std::mt19937& random, std::size_t points, std::size_t marks,
                               const Figure& figure, std::vector<std::int32_t> built) {
        std::vector<EconomyHistory::Point> drawnPoints(points);
        std::int64_t at = Draw(random, 0, 100000);
        for (EconomyHistory::Point& point : drawnPoints) {
            point.at = at;
            at += Draw(random, 1, 100000000);
            for (EconomyHistory::Span& span : point.series) {
                span = AnySpan(random, figure);
            }
        }
        std::vector<EconomyHistory::Mark> drawnMarks =
            AnyMarks(random, marks, figure, std::move(built));
        const std::int64_t lastMark = drawnMarks.empty() ? 0 : drawnMarks.back().at;
        const std::int64_t elapsed = std::max(at, lastMark) + Draw(random, 0, 100000);
        EconomyHistory::Milestones reached{};
        for (auto& time : reached) {
            if (random() % 2 == 0) {
                time = Draw(random, 0, elapsed);
            }
        }
        return EconomyHistory::FromParts(std::move(drawnPoints), std::move(drawnMarks), reached,
                                         random() % 2 == 0, elapsed);
    }

  private:
    static std::int64_t Draw(std::mt19937& random, std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random);
    }

    // Half of them a figure that stood still over the span.
    static EconomyHistory::Span AnySpan(std::mt19937& random, const Figure& figure) {
        if (random() % 2 == 0) {
            const double still = figure(random);
            return {still, still, still};
        }
        std::array<double, 3> figures = {figure(random), figure(random), figure(random)};
        std::sort(figures.begin(), figures.end());
        return {.first = figures[1], .low = figures[0], .high = figures[2]};
    }

    static std::vector<EconomyHistory::Mark> AnyMarks(std::mt19937& random, std::size_t count,
                                                      const Figure& figure,
                                                      std::vector<std::int32_t> kinds) {
        std::shuffle(kinds.begin(), kinds.end(), random);
        std::vector<EconomyHistory::Mark> marks(count);
        std::int64_t at = Draw(random, 0, 100000);
        for (EconomyHistory::Mark& mark : marks) {
            mark.at = at;
            at += Draw(random, 0, 10000000);
            switch (random() % (kinds.empty() ? 2 : 3)) {
                case 0:
                    mark.count = static_cast<std::int32_t>(Draw(random, 1, 1000));
                    break;
                case 1:
                    mark.kind = EconomyHistory::MarkKind::Raised;
                    mark.subject = static_cast<std::int32_t>(random() % Ledger::kResources);
                    mark.income = figure(random);
                    mark.count = static_cast<std::int32_t>(Draw(random, 1, 1000));
                    break;
                default:
                    mark.kind = EconomyHistory::MarkKind::Built;
                    mark.subject = kinds.back();
                    kinds.pop_back();
            }
        }
        return marks;
    }
};

}  // namespace torvella
