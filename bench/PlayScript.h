// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTemporaryDir>
#include <cstdint>
#include <vector>

#include "bench/GamePlayer.h"
#include "bench/GameTickWatch.h"
#include "forms/Runtime.h"
#include "rules/ConstructionCenter.h"
#include "rules/Ledger.h"
#include "rules/ResourceCenter.h"
#include "session/Game.h"
#include "startup/ClockSeededRandom.h"
#include "startup/QtAlarm.h"

namespace torvella {
class Construction;
class Ressource;
}  // namespace torvella

namespace torvella::bench {

// The game on the real clock, played into a stretch where a construction and a
// clown-fish order both run while the resource center is on display, with its timers
// watched and the moments that armed them noted.
class PlayScript {
  public:
    PlayScript();
    PlayScript(const PlayScript&) = delete;
    PlayScript& operator=(const PlayScript&) = delete;

    // NEW GAME, then BARRACK built and a clown fish ordered for CORAL; tells whether both
    // jobs run.
    bool StartBothJobs();
    // The title, then NEW GAME: the income tick runs, nothing else.
    void StartGame();
    // Runs the game until its first income tick, or a little past when it was due; tells
    // whether it came.
    bool WaitForIncome();

    // The lateness of both job timers' fires before untilNs.
    std::vector<double> JobLatenessMs(std::int64_t untilNs);
    std::vector<double> IncomeLatenessMs();

    Game& GetGame() { return game_; }
    forms::Runtime& GetRuntime() { return runtime_; }

  private:
    void NewGame();
    void Build(Construction& construction);
    void OrderClownFish(Ressource& ressource);
    void FillStocks();

    QtAlarm alarm_;
    forms::Runtime runtime_;
    ClockSeededRandom random_;
    // The play is saved as the game saves it, away from the player's own saved game.
    QTemporaryDir saveFolder_;
    Game game_;
    GamePlayer player_;
    GameTickWatch buildTicks_;
    GameTickWatch orderTicks_;
    GameTickWatch incomeTicks_;
    std::int64_t newGameNs_ = 0;
    std::int64_t buildArmedNs_ = 0;
    std::int64_t orderArmedNs_ = 0;
};

}  // namespace torvella::bench
