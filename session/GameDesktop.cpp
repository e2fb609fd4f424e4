// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/GameDesktop.h"

#include <utility>

namespace torvella {

GameDesktop::GameDesktop(Game& game, GameSettings& settings, std::function<QDBusConnection()> bus)
    : menus_(game.GameStage(), settings, Commands(game)),
      notifier_(std::move(bus)),
      notices_(game.World(), game.GameStage(), settings,
               [this](const QString& line) { notifier_.Notify(line); }) {
    // Pause and speed change by keys and clicks on the stage too, and come back with a saved
    // game; the menus' marks follow.
    listening_ = game.World().Events().Subscribe([this](const GameEvent& event) {
        if (event.Is<GameEvent::Paused>() || event.Is<GameEvent::Resumed>() ||
            event.Is<GameEvent::SpeedChanged>() || event.Is<GameEvent::Started>()) {
            menus_.Refresh();
        }
    });
}

GameCommands GameDesktop::Commands(Game& game) {
    GameCommands commands;
    commands.TogglePause = [&game] { game.TogglePause(); };
    commands.Paused = [&game] { return game.Paused(); };
    commands.SetSpeed = [&game](int rate) { game.SetSpeed(rate); };
    commands.Speed = [&game] { return game.Speed(); };
    commands.FasterSpeed = [&game] { game.FasterSpeed(); };
    commands.SlowerSpeed = [&game] { game.SlowerSpeed(); };
    commands.SetPauseWhenInactive = [&game](bool on) { game.SetPauseWhenInactive(on); };
    commands.Quit = [&game] { game.End(EndReason::Quit); };
    return commands;
}

}  // namespace torvella
