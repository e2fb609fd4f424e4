// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

#include "rules/EconomyHistory.h"
#include "rules/GameEvent.h"
#include "rules/GameEvents.h"
#include "rules/Ledger.h"

namespace torvella {

// Keeps the economy's history as the game goes: the Ledger's figures at the start and at
// every income tick, and a mark at every payment, completed building and raised income. Its
// times run from NEW GAME, or on from where a continued game's history stopped, however long
// the program sat on the title before. It only listens: no rule depends on it.
class HistoryRecorder {
  public:
    HistoryRecorder(GameEvents& events, const Ledger& ledger);

    const EconomyHistory& History() const { return history_; }
    // The history with its time set to the game clock's time clockAt, the moment the rest of
    // the game is taken at.
    EconomyHistory Taken(std::int64_t clockAt) const;
    // The history of a game taken up again: its times go on from its Elapsed() at the game
    // clock's time clockAt.
    void Continue(EconomyHistory history, std::int64_t clockAt);
    // The game's start falls at the game clock's time clockAt, where the income tick starts
    // counting, rather than when the start is told a moment later: the ticks then fall on
    // whole 30 s of the history, however fast the clock moves meanwhile.
    void StartsAt(std::int64_t clockAt);

  private:
    void Hear(const GameEvent& event);
    void Start(const GameEvent::Started& started, std::int64_t at);
    void RecordFigures(std::int64_t at);

    const Ledger& ledger_;
    EconomyHistory history_;
    // The history's time less the game clock's.
    std::int64_t offset_ = 0;
    // The game clock's time at which the coming start falls, once known.
    std::optional<std::int64_t> startsAt_;
    GameEvents::Subscription listening_;
};

}  // namespace torvella
