// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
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
    // The latest time a record may hold: the whole numbers up to it are exact in a JSON
    // number, which is a double; thousands of years of play lie below it.
    static constexpr std::int64_t kLatestMs = std::int64_t{1} << 53;

    const Times& Best() const { return best_; }
    // Takes a game's times, reached from NEW GAME; the milestones whose best it beat (or set
    // first), in milestone order. A time no game can take (see Fault) is passed over, so
    // that a fault of the game's own never makes the records unreadable.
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
