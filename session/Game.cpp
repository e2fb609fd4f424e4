// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Game.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "windows/Bar.h"
#include "windows/Construction.h"
#include "windows/GameColours.h"
#include "windows/HighContrast.h"
#include "windows/Overview.h"
#include "windows/Ressource.h"
#include "windows/Titre.h"

namespace torvella {
namespace {

// By GameWorld::Screen.
constexpr std::array<const char*, 3> kScreens = {"Overview", "Construction", "Ressource"};

constexpr auto kRates = GameClock::kRates;

// The rate `steps` places along kRates from `rate`, held at either end.
int RateBeside(int rate, int steps) {
    // A rate missing from kRates yields the end index, and the clamp brings it back to the last
    // rate. With kRates as 1, 2, 4: from 2, one step up is index 2, which is rate 4. From 4, one
    // step up is index 3, clamped to 2, so the result is 4 again.
    const auto at = std::find(kRates.begin(), kRates.end(), rate) - kRates.begin();
    const auto last = static_cast<std::ptrdiff_t>(kRates.size()) - 1;
    return kRates.at(static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(at + steps, 0, last)));
}

}  // namespace

// Members are built in their declaration order in Game.h, not in the order written here. world_
// takes messageBox_, and clockDriver_ and saver_ take world_, so those declarations must keep that
// order.
Game::Game(forms::Runtime& runtime, Alarm& alarm, RandomSource& random, const QByteArray& savePath)
    : runtime_(runtime),
      messageBox_(runtime),
      world_([&alarm] { return alarm.Now(); }, messageBox_),
      clockDriver_(runtime, alarm, world_.Clock()),
      saver_(messageBox_, world_, savePath, [this] { return UnderWay(); }),
      titleStage_(runtime, kTitleTwips, GameColours::kDarkBlue, kStageTwips),
      gameStage_(runtime, kStageTwips, GameColours::kDarkBlue) {
    // Only factories are registered here. A window is made by its first Get, which the incomes
    // hook below relies on.
    RegisterWindows(random);
    // The incomes are the resource center's labels: the first reference to them, at the
    // latest the bar's first tick, loads that window, hidden.
    world_.GetLedger().SetIncomesCreatedHook([this] { runtime_.Forms().Get("Ressource"); });
    // After each event the runtime runs, the world's queued game events go out to their listeners.
    runtime_.SetAfterEvent([this] { world_.Events().Deliver(); });
    // The window closed by the desktop ends the program without asking the game first.
    runtime_.SetBeforeEnd([this] { Close(EndReason::WindowClosed); });
    // Keys on the game stage go through the command table. The return value says whether a command
    // took the key.
    gameStage_.SetKeyHandler([this](const QKeyEvent& event) { return commands_.Take(event); });
    // The title goes full screen and back at the same keys as the game.
    for (forms::Stage* stage : {&titleStage_, &gameStage_}) {
        // Find throws std::out_of_range for an unknown name, so both of these rows must stay
        // declared in GameCommands.
        stage->SetFullScreenKeys(commands_.Find("fullScreen").keys,
                                 commands_.Find("leaveFullScreen").keys);
    }
    gameStage_.SetLeftHook([this] { WindowLeft(); });
}

// The hooks capture this, so they are emptied here, before this object is gone.
Game::~Game() {
    runtime_.SetAfterEvent({});
    runtime_.SetBeforeEnd({});
}

void Game::RegisterWindows(RandomSource& random) {
    forms::FormRegistry& forms = runtime_.Forms();
    forms.Register("Titre", [this, &random] {
        std::function<void()> continueGame;
        // Whether CONTINUE is offered is decided when the title window is made. An empty function
        // leaves it out.
        if (saver_.Resumable()) {
            continueGame = [this] { Continue(); };
        }
        return std::make_unique<Titre>(
            runtime_, titleStage_, random, [this] { NewGame(); }, std::move(continueGame));
    });
    forms.Register("Bar", [this] {
        auto bar =
            std::make_unique<Bar>(runtime_, gameStage_, world_, [this] { End(EndReason::Exit); });
        // EXIT says its key to assistive technology; the command takes it.
        bar->EtiRess[4]->Shortcut = commands_.Find("quit").keys.value(0);
        return bar;
    });
    forms.Register("Overview",
                   [this] { return std::make_unique<Overview>(runtime_, gameStage_, world_); });
    forms.Register("Construction",
                   [this] { return std::make_unique<Construction>(runtime_, gameStage_, world_); });
    forms.Register("Ressource",
                   [this] { return std::make_unique<Ressource>(runtime_, gameStage_, world_); });
}

void Game::Start() {
    // The save is read before the title exists, so the title factory's Resumable check and the
    // opening message both see it.
    saver_.Open();
    titleStage_.CentreOnScreen();
    // Because this runs as an event, the title shows first and any message about an unusable save
    // follows it.
    runtime_.Dispatch([this] {
        runtime_.Forms().Get("Titre").Show();
        if (const auto& message = saver_.OpeningMessage()) {
            runtime_.MsgBox(*message);
        }
    });
}

void Game::NewGame() {
    runtime_.Dispatch([this] {
        // Each request is dispatched, so two can be queued. The state check turns every one after
        // the first, and any after the end, into nothing.
        if (state_ != State::Title) {
            return;
        }
        ShowNewGame();
        Begin(false);
    });
}

void Game::ShowNewGame() {
    forms::FormRegistry& forms = runtime_.Forms();
    forms.Get("Titre").Hide();
    forms.Get("Bar").Show();
    forms.Get("Overview").Show();
}

void Game::Continue() {
    runtime_.Dispatch([this] {
        // Resumable is checked again when the event runs, not only when the title was made.
        if (state_ != State::Title || !saver_.Resumable()) {
            return;
        }
        TakeUpSavedGame();
        Begin(true);
    });
}

void Game::TakeUpSavedGame() {
    forms::FormRegistry& forms = runtime_.Forms();
    forms.Get("Titre").Hide();
    forms.Get("Bar").Show();
    // The saved game is loaded into the world before any screen is shown, so the windows open on
    // it.
    saver_.Continue();
    // Both centers come back loaded, their jobs on show, whichever screen the game was left on.
    forms.Get("Construction");
    forms.Get("Ressource");
    // GameWorld::Showing indexes kScreens, and at() throws for a screen outside its three names.
    forms.Get(kScreens.at(static_cast<std::size_t>(world_.Showing()))).Show();
    // Shows the veil if the game was saved paused, along with its speed.
    ShowTime();
}

void Game::Begin(bool continued) {
    // State listeners see Playing before the world tells its own listeners of the start.
    SetState(State::Playing);
    world_.TellStart(continued);
}

void Game::End(EndReason why) {
    // Close runs before the program ends, so the last save comes first.
    runtime_.Dispatch([this, why] {
        Close(why);
        runtime_.End();
    });
}

void Game::Close(EndReason why) {
    // Close is reached from End and from the before-end hook alike. The Ended state keeps the end
    // events and the last save to a single run.
    if (state_ == State::Ended) {
        return;
    }
    if (why == EndReason::Signal) {
        saver_.TellOnStandardError();
    }
    // The end is told and delivered at once, since no later event may run to deliver it.
    if (UnderWay()) {
        world_.TellEnd(why);
        world_.Events().Deliver();
    }
    saver_.SaveAtEnd();
    SetState(State::Ended);
}

void Game::WhenStateChanges(std::function<void(State)> listener) {
    stateListeners_.push_back(std::move(listener));
}

// Listeners are called in the order they were added, on every call, even when the state is
// unchanged.
void Game::SetState(State state) {
    state_ = state;
    for (const auto& listener : stateListeners_) {
        listener(state_);
    }
}

void Game::TogglePause() {
    ChangeTime([this] { world_.TogglePause(); });
}

void Game::SetSpeed(int rate) {
    // An unknown rate, or the rate already running, produces no change event and so nothing to
    // save.
    if (std::find(kRates.begin(), kRates.end(), rate) == kRates.end() || rate == Speed()) {
        return;
    }
    ChangeTime([this, rate] { world_.SetSpeed(rate); });
}

void Game::FasterSpeed() {
    SetSpeed(RateBeside(Speed(), 1));
}

void Game::SlowerSpeed() {
    SetSpeed(RateBeside(Speed(), -1));
}

// As an event of its own, so that the change is saved when it has run.
void Game::ChangeTime(const std::function<void()>& change) {
    // Before a game is under way, or after its end, time changes are ignored.
    if (!UnderWay()) {
        return;
    }
    runtime_.Dispatch([this, &change] {
        change();
        ShowTime();
    });
}

void Game::ShowTime() {
    if (world_.Paused()) {
        // A click on the veil resumes the game.
        gameStage_.SetVeil(tr("PAUSED"), [this] { TogglePause(); });
    } else {
        gameStage_.SetVeil(QString(), {});
    }
    // Speed 1 shows no corner text; speed 4 shows ×4.
    gameStage_.SetCornerText(Speed() == 1 ? QString() : QStringLiteral("\u00D7%1").arg(Speed()));
}

void Game::SetHighContrast(bool on) {
    // A default-constructed Style is the windows' own look.
    runtime_.Look().SetStyle(on ? HighContrast::Style() : forms::Appearance::Style{});
}

bool Game::HighContrastOn() const {
    // On exactly when the current style equals the high-contrast one.
    return runtime_.Look().Current() == HighContrast::Style();
}

void Game::WindowLeft() {
    // This only ever pauses, never resumes, so coming back to the window leaves the game paused.
    if (pauseWhenInactive_ && !Paused()) {
        TogglePause();
    }
}

}  // namespace torvella
