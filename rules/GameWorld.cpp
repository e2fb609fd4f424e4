// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/GameWorld.h"

#include <algorithm>
#include <utility>

#include "rules/Snapshot.h"

namespace torvella {

GameWorld::GameWorld(std::function<std::int64_t()> realNow, MessageBox& messageBox)
    : clock_(std::move(realNow)),
      minRess_(clock_, Ledger::kIncomeTickMs,
               [this] {
                   ledger_.MinRess_Timer();
                   events_.Post(GameEvent::IncomeTick{});
               }),
      minBuild_(clock_, ConstructionCenter::kBuildTickMs,
                [this] { construction_.MinBuild_Timer(); }),
      minAnemon_(clock_, ResourceCenter::kOrderTickMs, [this] { resource_.MinAnemon_Timer(); }),
      resource_(ledger_, module1_, messageBox, minAnemon_, events_) {}

void GameWorld::LoadBar() {
    minRess_.SetEnabled(true);
    // Where the tick started counting, read off the tick itself: the clock may have moved on
    // by now, at a faster game more than by a millisecond.
    recorder_.StartsAt(minRess_.Due() - minRess_.Interval());
    ledger_.Form_Load();
}

void GameWorld::TellStart(bool continued) {
    events_.Post(GameEvent::Started{continued});
}

void GameWorld::TellEnd(EndReason why) {
    events_.Post(GameEvent::Ended{why});
}

void GameWorld::TogglePause() {
    if (clock_.Paused()) {
        clock_.Resume();
        events_.Post(GameEvent::Resumed{});
    } else {
        clock_.Pause();
        events_.Post(GameEvent::Paused{});
    }
}

void GameWorld::SetSpeed(int rate) {
    if (rate == clock_.Rate()) {
        return;
    }
    clock_.SetRate(rate);
    events_.Post(GameEvent::SpeedChanged{rate});
}

SavedGame GameWorld::Take() const {
    SavedGame game;
    Snapshot::Take(ledger_, game);
    Snapshot::Take(construction_, game);
    Snapshot::Take(resource_, game);
    // The time to the tick and the history's time read at one moment, so that a game taken up
    // again has its tick where its history expects it.
    const std::int64_t now = clock_.Now();
    game.MsToIncome = std::clamp(minRess_.RemainingAt(now), 0, SavedGame::kIncomeIntervalMs);
    game.Showing = showing_;
    game.Paused = clock_.Paused();
    game.Speed = clock_.Rate();
    game.History = recorder_.Taken(now);
    return game;
}

// The income tick is set going before the jobs, so that when they fall due together the
// income comes first, every time a saved game is taken up.
void GameWorld::Restore(const SavedGame& game) {
    Snapshot::Restore(game, ledger_);
    minRess_.EnableWithin(game.MsToIncome);
    Snapshot::Restore(game, construction_);
    Snapshot::Restore(game, resource_);
    showing_ = game.Showing;
    recorder_.Continue(game.History, minRess_.Due() - game.MsToIncome);
    clock_.SetRate(game.Speed);
    if (game.Paused) {
        clock_.Pause();
    } else {
        clock_.Resume();
    }
}

}  // namespace torvella
