// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Runtime.h"
#include "forms/Stage.h"
#include "rules/Ledger.h"
#include "rules/Module1.h"
#include "rules/RandomSource.h"

namespace torvella {

// The game as the player meets it: the title window, the stage that holds the bar beside
// the screen of the moment, the economy they share, and the five windows reached by name.
class Game {
  public:
    static constexpr QSize kTitleTwips{7080, 6075};
    static constexpr QSize kStageTwips{15360, 11520};

    Game(forms::Runtime& runtime, RandomSource& random);

    // Shows the title window.
    void Start();

    forms::Stage& TitleStage() { return titleStage_; }
    forms::Stage& GameStage() { return gameStage_; }
    Ledger& GetLedger() { return ledger_; }

  private:
    void RegisterWindows(RandomSource& random);

    forms::Runtime& runtime_;
    Ledger ledger_;
    Module1 module1_{ledger_};
    forms::Stage titleStage_;
    forms::Stage gameStage_;
};

}  // namespace torvella
