// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>

#include "rules/ConstructionCenter.h"
#include "rules/GameClock.h"
#include "rules/GameEvent.h"
#include "rules/GameEvents.h"
#include "rules/GameTimer.h"
#include "rules/HistoryRecorder.h"
#include "rules/Ledger.h"
#include "rules/MessageBox.h"
#include "rules/Module1.h"
#include "rules/ResourceCenter.h"
#include "rules/SavedGame.h"

namespace torvella {

// One game, whole: the economy, the cost panel, both centers, the screen beside the bar,
// the clock with the three timers that move them (MinRess, MinBuild, MinAnemon), and the
// stream of what happens to them with the economy's history kept from it. The windows show the
// models it hands them; saving and anything else that acts on the game as a whole goes through it.
class GameWorld {
  public:
    using Screen = SavedGame::Screen;

    // realNow: the real time the game clock follows (see GameClock). messageBox: where the
    // resource center says that no resource is chosen.
    GameWorld(std::function<std::int64_t()> realNow, MessageBox& messageBox);
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    GameClock& Clock() { return clock_; }
    GameEvents& Events() { return events_; }
    Ledger& GetLedger() { return ledger_; }
    const Ledger& GetLedger() const { return ledger_; }
    Module1& GetModule1() { return module1_; }
    ConstructionCenter& Construction() { return construction_; }
    const ConstructionCenter& Construction() const { return construction_; }
    ResourceCenter& Resource() { return resource_; }
    const ResourceCenter& Resource() const { return resource_; }
    // The bar's income tick.
    GameTimer& MinRess() { return minRess_; }
    const GameTimer& MinRess() const { return minRess_; }

    // The economy over the game so far; every other listener hears an event after it is in.
    const EconomyHistory& History() const { return recorder_.History(); }

    // The bar's load: the income steps are set and the income tick starts counting.
    void LoadBar();
    // Tells the stream that a game has started, new or continued, or has ended; whoever
    // starts and ends games says when.
    void TellStart(bool continued);
    void TellEnd(EndReason why);

    // The screen beside the bar, as the windows report it when one comes to the front.
    void ShowScreen(Screen screen) { showing_ = screen; }
    Screen Showing() const { return showing_; }

    // The game's time as the player holds it: stopped where it stands, or running at one of
    // the clock's rates. Both are kept with the game.
    void TogglePause();
    bool Paused() const { return clock_.Paused(); }
    // One of GameClock::kRates; anything else is refused with std::invalid_argument.
    void SetSpeed(int rate);
    int Speed() const { return clock_.Rate(); }

    // The game as it stands, to be kept, its history's time the game's time now.
    SavedGame Take() const;
    // Takes up a kept game that passed its checks (SavedGame::Fault): the economy, the
    // income tick with the time it had left, each job from a fresh tick, the speed, whether
    // the clock stood still, the screen that the windows are then to show, and the history,
    // which goes on from its time.
    void Restore(const SavedGame& game);

  private:
    GameClock clock_;
    GameEvents events_{[this] { return clock_.HappeningAt(); }};
    GameTimer minRess_;
    GameTimer minBuild_;
    GameTimer minAnemon_;
    Ledger ledger_;
    // The first to listen, before anyone outside the world can.
    HistoryRecorder recorder_{events_, ledger_};
    Module1 module1_{ledger_, events_};
    ConstructionCenter construction_{module1_, minBuild_, events_};
    ResourceCenter resource_;
    Screen showing_ = Screen::Overview;
};

}  // namespace torvella
