// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Game.h"

#include <memory>

#include "windows/Bar.h"
#include "windows/Construction.h"
#include "windows/GameColours.h"
#include "windows/Overview.h"
#include "windows/Ressource.h"
#include "windows/Titre.h"

namespace torvella {

Game::Game(forms::Runtime& runtime, RandomSource& random)
    : runtime_(runtime),
      titleStage_(runtime, kTitleTwips, GameColours::kDarkBlue, kStageTwips),
      gameStage_(runtime, kStageTwips, GameColours::kDarkBlue) {
    RegisterWindows(random);
    // The incomes are the resource center's labels: the first reference to them, at the
    // latest the bar's first tick, loads that window, hidden.
    ledger_.SetIncomesCreatedHook([this] { runtime_.Forms().Get("Ressource"); });
}

void Game::RegisterWindows(RandomSource& random) {
    forms::FormRegistry& forms = runtime_.Forms();
    forms.Register("Titre", [this, &random] {
        return std::make_unique<Titre>(runtime_, titleStage_, random);
    });
    forms.Register(
        "Bar", [this] { return std::make_unique<Bar>(runtime_, gameStage_, ledger_, module1_); });
    forms.Register("Overview", [this] { return std::make_unique<Overview>(runtime_, gameStage_); });
    forms.Register("Construction", [this] {
        return std::make_unique<Construction>(runtime_, gameStage_, module1_);
    });
    forms.Register("Ressource", [this] {
        return std::make_unique<Ressource>(runtime_, gameStage_, ledger_, module1_);
    });
}

void Game::Start() {
    titleStage_.CentreOnScreen();
    runtime_.Dispatch([this] { runtime_.Forms().Get("Titre").Show(); });
}

}  // namespace torvella
