// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <functional>
#include <vector>

#include "forms/Runtime.h"
#include "forms/Stage.h"
#include "rules/Alarm.h"
#include "rules/GameEvent.h"
#include "rules/GameWorld.h"
#include "rules/Ledger.h"
#include "rules/RandomSource.h"
#include "save/GameSaver.h"
#include "session/GameClockDriver.h"
#include "session/GameCommands.h"
#include "session/RuntimeMessageBox.h"

namespace torvella {

// The game as the player meets it, from the title to the end: the title window, the stage
// that holds the bar beside the screen of the moment, the five windows reached by name, the
// game they show and the saved game that outlives every way out. It alone starts and ends a
// game, and everything else asks it whether one is under way. What happens in a game reaches
// its listeners through the world's events, once each event of the program has run.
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

    // The title, a game under way, the end; each comes once, in that order.
    enum class State { Title, Playing, Ended };

    // Reads the saved game and shows the title window, then what the player must know of
    // a saved game that could not be used.
    void Start();
    // As NEW GAME on the title: the bar and the overview come; nothing while a game is under
    // way or after the end.
    void NewGame();
    // As CONTINUE on the title: the saved game takes up where it was left; nothing when the
    // title offers no saved game.
    void Continue();
    // Ends the program, as EXIT, Quit, the window's closing or a signal does, after the game
    // under way is saved. Under a signal nobody may be there to read a box, so a last save
    // that fails is told on the standard error.
    void End(EndReason why);

    State GetState() const { return state_; }
    bool UnderWay() const { return state_ == State::Playing; }
    // Runs at every change of state, for as long as the game lives.
    void WhenStateChanges(std::function<void(State)> listener);

    // The game's time in the player's hands. Each change is an event of the game: it shows on
    // the stage and is told to the world's listeners. Before a game is under way they do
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
    bool PausesWhenInactive() const { return pauseWhenInactive_; }
    // Every window of the game in its high-contrast look, at once, or in its own; its own at
    // first.
    void SetHighContrast(bool on);
    bool HighContrastOn() const;

    forms::Stage& TitleStage() { return titleStage_; }
    forms::Stage& GameStage() { return gameStage_; }
    GameWorld& World() { return world_; }
    Ledger& GetLedger() { return world_.GetLedger(); }
    GameSaver& Saver() { return saver_; }
    GameCommands& Commands() { return commands_; }

  private:
    void RegisterWindows(RandomSource& random);
    void ShowNewGame();
    // Shows the bar and the saved screen with the saved game in them. Runs within the event
    // that continues the game, after the title has gone.
    void TakeUpSavedGame();
    void Begin(bool continued);
    // Everything of an end but the program's: the game's last events told, the last save.
    void Close(EndReason why);
    void SetState(State state);
    void ChangeTime(const std::function<void()>& change);
    // Puts the veil over a paused game and the speed in the corner.
    void ShowTime();
    void WindowLeft();

    forms::Runtime& runtime_;
    RuntimeMessageBox messageBox_;
    GameWorld world_;
    GameClockDriver clockDriver_;
    GameSaver saver_;
    forms::Stage titleStage_;
    forms::Stage gameStage_;
    GameCommands commands_{*this};
    State state_ = State::Title;
    std::vector<std::function<void(State)>> stateListeners_;
    bool pauseWhenInactive_ = false;
};

}  // namespace torvella
