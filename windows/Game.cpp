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

Game::Game(forms::Runtime& runtime, RandomSource& random, const QString& savePath)
    : runtime_(runtime),
      saver_(runtime, ledger_, savePath),
      titleStage_(runtime, kTitleTwips, GameColours::kDarkBlue, kStageTwips),
      gameStage_(runtime, kStageTwips, GameColours::kDarkBlue) {
    RegisterWindows(random);
    // The incomes are the resource center's labels: the first reference to them, at the
    // latest the bar's first tick, loads that window, hidden.
    ledger_.SetIncomesCreatedHook([this] { runtime_.Forms().Get("Ressource"); });
    runtime_.SetAfterEvent([this] { saver_.AfterEvent(); });
    runtime_.SetBeforeEnd([this] { saver_.SaveNow(); });
}

Game::~Game() {
    runtime_.SetAfterEvent({});
    runtime_.SetBeforeEnd({});
}

void Game::RegisterWindows(RandomSource& random) {
    forms::FormRegistry& forms = runtime_.Forms();
    forms.Register("Titre", [this, &random] {
        std::function<void()> continueGame;
        if (saver_.Resumable()) {
            continueGame = [this] { saver_.Continue(); };
        }
        return std::make_unique<Titre>(runtime_, titleStage_, random, std::move(continueGame));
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
    saver_.Open();
    titleStage_.CentreOnScreen();
    runtime_.Dispatch([this] {
        runtime_.Forms().Get("Titre").Show();
        if (const auto& message = saver_.OpeningMessage()) {
            runtime_.MsgBox(*message);
        }
    });
}

void Game::Continue() {
    runtime_.Dispatch([this] {
        auto& titre = runtime_.Forms().Get<Titre>("Titre");
        if (titre.EtiContinue != nullptr && titre.Visible()) {
            titre.EtiContinue_Click();
        }
    });
}

}  // namespace torvella
