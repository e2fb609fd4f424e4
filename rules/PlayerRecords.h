// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "rules/EconomyHistory.h"
#include "rules/SavedGameFault.h"

namespace torvella {

// The player's best game times across games, milestone by milestone (see
// EconomyHistory::Milestones): the fewest game milliseconds from NEW GAME to it.
class PlayerRecords {
  public:
    using Times = EconomyHistory::Milestones;

    const Times& Best() const { return best_; }
    // Takes a game's times, reached from NEW GAME; the milestones whose best it beat (or set
    // first), in milestone order.
    std::vector<std::size_t> Take(const Times& game);

    // Records as read from a file, taken whole; check them with Fault before they are used.
    static PlayerRecords FromBest(Times best);
    // The first time that no game can have taken, or nothing.
    std::optional<SavedGameFault> Fault() const;

    friend bool operator==(const PlayerRecords&, const PlayerRecords&) = default;

  private:
    Times best_{};
};

}  // namespace torvella
