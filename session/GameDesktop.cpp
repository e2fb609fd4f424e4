// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/GameDesktop.h"

#include <utility>

namespace torvella {

GameDesktop::GameDesktop(Game& game, forms::Runtime& runtime, GameSettings& settings,
                         std::function<QDBusConnection()> bus)
    : menus_(game.GameStage(), settings, Commands(game, runtime)),
      notifier_(std::move(bus)),
      notices_(game.World(), game.GameStage(), settings,
               [this](const QString& line) { notifier_.Notify(line); }),
      game_(game) {
    // Pause and speed change by keys and clicks on the stage too; the menus' marks follow.
    game_.SetStateChanged([this] { menus_.Refresh(); });
}

GameDesktop::~GameDesktop() {
    game_.SetStateChanged({});
}

GameCommands GameDesktop::Commands(Game& game, forms::Runtime& runtime) {
    GameCommands commands;
    commands.TogglePause = [&game] { game.TogglePause(); };
    commands.Paused = [&game] { return game.Paused(); };
    commands.SetSpeed = [&game](int rate) { game.SetSpeed(rate); };
    commands.Speed = [&game] { return game.Speed(); };
    commands.FasterSpeed = [&game] { game.FasterSpeed(); };
    commands.SlowerSpeed = [&game] { game.SlowerSpeed(); };
    commands.SetPauseWhenInactive = [&game](bool on) { game.SetPauseWhenInactive(on); };
    // As EXIT: the runtime's end, which writes the saved game before the program goes.
    commands.Quit = [&runtime] { runtime.Dispatch([&runtime] { runtime.End(); }); };
    return commands;
}

}  // namespace torvella
