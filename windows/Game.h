// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include "forms/Runtime.h"
#include "forms/Stage.h"
#include "rules/GameWorld.h"
#include "rules/Ledger.h"
#include "rules/RandomSource.h"
#include "save/GameSaver.h"
#include "windows/GameClockDriver.h"
#include "windows/RuntimeMessageBox.h"

namespace torvella {

// The game as the player meets it: the title window, the stage that holds the bar beside
// the screen of the moment, the five windows reached by name, the game they show and the
// saved game that outlives every way out.
class Game {
  public:
    static constexpr QSize kTitleTwips{7080, 6075};
    static constexpr QSize kStageTwips{15360, 11520};

    // savePath: the file that keeps the game between runs, as the system names it.
    Game(forms::Runtime& runtime, RandomSource& random, const QByteArray& savePath);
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

    forms::Runtime& runtime_;
    RuntimeMessageBox messageBox_;
    GameWorld world_;
    GameClockDriver clockDriver_;
    GameSaver saver_;
    forms::Stage titleStage_;
    forms::Stage gameStage_;
};

}  // namespace torvella
