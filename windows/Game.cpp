// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Game.h"

#include <array>
#include <memory>

#include "forms/Clock.h"
#include "windows/Bar.h"
#include "windows/Construction.h"
#include "windows/GameColours.h"
#include "windows/Overview.h"
#include "windows/Ressource.h"
#include "windows/Titre.h"

namespace torvella {
namespace {

// By GameWorld::Screen.
constexpr std::array<const char*, 3> kScreens = {"Overview", "Construction", "Ressource"};

}  // namespace

// The members are built in their declaration order, so the message box exists before the world
// that reports through it, and the world before the clock driver and the saver that take it. The
// world reads the time through the runtime's clock on each call rather than keeping a copy of it.
Game::Game(forms::Runtime& runtime, RandomSource& random, const QByteArray& savePath)
    : runtime_(runtime),
      messageBox_(runtime),
      world_([&runtime] { return runtime.GetClock().Now(); }, messageBox_),
      clockDriver_(runtime, world_.Clock()),
      saver_(messageBox_, world_, savePath),
      titleStage_(runtime, kTitleTwips, GameColours::kDarkBlue, kStageTwips),
      gameStage_(runtime, kStageTwips, GameColours::kDarkBlue) {
    // Registering only stores a factory for each name; a window is built on its first Get, so none
    // exists yet here.
    RegisterWindows(random);
    // The incomes are the resource center's labels: the first reference to them, at the
    // latest the bar's first tick, loads that window, hidden.
    world_.GetLedger().SetIncomesCreatedHook([this] { runtime_.Forms().Get("Ressource"); });
    // The saver gets a turn after every event, and one last save before the runtime ends.
    runtime_.SetAfterEvent([this] { saver_.AfterEvent(); });
    runtime_.SetBeforeEnd([this] { saver_.SaveAtEnd(); });
}

// Both hooks capture this, and the runtime is only referred to, so it may outlive the game;
// clearing them keeps it from calling into a destroyed saver.
Game::~Game() {
    runtime_.SetAfterEvent({});
    runtime_.SetBeforeEnd({});
}

void Game::RegisterWindows(RandomSource& random) {
    forms::FormRegistry& forms = runtime_.Forms();
    // Whether a saved game can be resumed is read when the title is built: without one,
    // continueGame stays empty.
    forms.Register("Titre", [this, &random] {
        std::function<void()> continueGame;
        if (saver_.Resumable()) {
            continueGame = [this] { TakeUpSavedGame(); };
        }
        return std::make_unique<Titre>(runtime_, titleStage_, random, std::move(continueGame));
    });
    forms.Register("Bar", [this] { return std::make_unique<Bar>(runtime_, gameStage_, world_); });
    forms.Register("Overview",
                   [this] { return std::make_unique<Overview>(runtime_, gameStage_, world_); });
    forms.Register("Construction",
                   [this] { return std::make_unique<Construction>(runtime_, gameStage_, world_); });
    forms.Register("Ressource",
                   [this] { return std::make_unique<Ressource>(runtime_, gameStage_, world_); });
}

void Game::Start() {
    saver_.Open();
    titleStage_.CentreOnScreen();
    // The title and any opening message are queued through the runtime's Dispatch, after the saver
    // has already been opened.
    runtime_.Dispatch([this] {
        runtime_.Forms().Get("Titre").Show();
        if (const auto& message = saver_.OpeningMessage()) {
            runtime_.MsgBox(*message);
        }
    });
}

void Game::TakeUpSavedGame() {
    forms::FormRegistry& forms = runtime_.Forms();
    // The bar is shown before the saved game is taken up, and the centers are loaded after it.
    forms.Get("Bar").Show();
    saver_.Continue();
    // Both centers come back loaded, their jobs on show, whichever screen the game was left on.
    forms.Get("Construction");
    forms.Get("Ressource");
    // Showing() indexes kScreens, so 1 gives "Construction"; a value outside 0 to 2 makes at()
    // throw.
    forms.Get(kScreens.at(static_cast<std::size_t>(world_.Showing()))).Show();
}

void Game::EndBySignal() {
    saver_.TellOnStandardError();
    // The failed-save report is armed at once, while the end itself is queued to run as an event.
    runtime_.Dispatch([this] { runtime_.End(); });
}

void Game::Continue() {
    runtime_.Dispatch([this] {
        auto& titre = runtime_.Forms().Get<Titre>("Titre");
        // The request is dropped unless the title has a CONTINUE control and is on show.
        if (titre.EtiContinue != nullptr && titre.Visible()) {
            titre.EtiContinue_Click();
        }
    });
}

}  // namespace torvella
