// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/PlayerRecords.h"

#include <string>

#include "rules/ForTranslation.h"

namespace torvella {
namespace {

bool Takeable(std::int64_t ms) {
    // Both ends are inclusive: 0 and kLatestMs can both be taken.
    return ms >= 0 && ms <= PlayerRecords::kLatestMs;
}

}  // namespace

std::vector<std::size_t> PlayerRecords::Take(const Times& game) {
    std::vector<std::size_t> beaten;
    for (std::size_t i = 0; i < game.size(); ++i) {
        // A record must be strictly lower to be beaten: a best of 90000 and a game time of 90000
        // leave the record, and that milestone is not reported.
        if (game[i] && Takeable(*game[i]) && (!best_[i] || *game[i] < *best_[i])) {
            best_[i] = game[i];
            beaten.push_back(i);
        }
    }
    return beaten;
}

PlayerRecords PlayerRecords::FromBest(Times best) {
    PlayerRecords records;
    // The times are taken without checks; Fault is where they are judged.
    records.best_ = best;
    return records;
}

std::optional<SavedGameFault> PlayerRecords::Fault() const {
    for (std::size_t i = 0; i < best_.size(); ++i) {
        // Milestones are checked in order and only the first bad one is reported, with its index,
        // its time and the limit.
        if (best_[i] && !Takeable(*best_[i])) {
            return SavedGameFault(
                ForTranslation("PlayerRecords",
                               "the best time of milestone %1, %2 ms, lies outside 0 to %3 ms"),
                {std::to_string(i), std::to_string(*best_[i]), std::to_string(kLatestMs)});
        }
    }
    return std::nullopt;
}

}  // namespace torvella
