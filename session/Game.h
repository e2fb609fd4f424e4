// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QKeyEvent>
#include <functional>
#include <utility>

#include "forms/Runtime.h"
#include "forms/Stage.h"
#include "rules/Alarm.h"
#include "rules/GameWorld.h"
#include "rules/Ledger.h"
#include "rules/RandomSource.h"
#include "save/GameSaver.h"
#include "session/GameClockDriver.h"
#include "session/RuntimeMessageBox.h"

namespace torvella {

// The game as the player meets it: the title window, the stage that holds the bar beside
// the screen of the moment, the five windows reached by name, the game they show and the
// saved game that outlives every way out.
class Game {
    Q_DECLARE_TR_FUNCTIONS(Game)

  public:
    static constexpr QSize kTitleTwips{7080, 6075};
    static constexpr QSize kStageTwips{15360, 11520};

    // alarm: the real time the game's time runs on. savePath: the file that keeps the game
    // between runs, as the system names it.
    Game(forms::Runtime& runtime, Alarm& alarm, RandomSource& random, const QByteArray& savePath);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    // Reads the saved game and shows the title window, then what the player must know of
    // a saved game that could not be used.
    void Start();
    // As a click on CONTINUE: the saved game takes up where it was left.
    void Continue();
    // Ends as EXIT does, under a signal: nobody may be there to read a box, so a last save
    // that fails is told on the standard error.
    void EndBySignal();

    // The game's time in the player's hands. Each change is an event of the game: it shows on
    // the stage, is saved, and runs the state hook. Before a game is under way they do
    // nothing: the title's own time is real time.
    // Pauses a running game, resumes a paused one.
    void TogglePause();
    bool Paused() const { return world_.Paused(); }
    // 1, 2 or 4 (GameClock::kRates); any other rate is ignored.
    void SetSpeed(int rate);
    int Speed() const { return world_.Speed(); }
    // x1 -> x2 -> x4, staying at x4.
    void FasterSpeed();
    // x4 -> x2 -> x1, staying at x1.
    void SlowerSpeed();
    // When on, the stage window minimised or left for another program pauses the game;
    // coming back does not resume it. Off at first: the game's own time runs on.
    void SetPauseWhenInactive(bool on) { pauseWhenInactive_ = on; }
    // Runs after every pause, resume and change of speed, however it came.
    void SetStateChanged(std::function<void()> hook) { stateChanged_ = std::move(hook); }

    forms::Stage& TitleStage() { return titleStage_; }
    forms::Stage& GameStage() { return gameStage_; }
    GameWorld& World() { return world_; }
    Ledger& GetLedger() { return world_.GetLedger(); }
    GameSaver& Saver() { return saver_; }

  private:
    void RegisterWindows(RandomSource& random);
    // Shows the bar and the saved screen with the saved game in them. Runs within the event
    // that continues the game, after the title has gone.
    void TakeUpSavedGame();
    void ChangeTime(const std::function<void()>& change);
    // Puts the veil over a paused game and the speed in the corner.
    void ShowTime();
    // P and Pause, + (=, keypad +) and - (keypad -) on the game's stage.
    bool TakeTimeKey(const QKeyEvent& event);
    void WindowLeft();

    forms::Runtime& runtime_;
    RuntimeMessageBox messageBox_;
    GameWorld world_;
    GameClockDriver clockDriver_;
    GameSaver saver_;
    forms::Stage titleStage_;
    forms::Stage gameStage_;
    bool pauseWhenInactive_ = false;
    std::function<void()> stateChanged_;
};

}  // namespace torvella
