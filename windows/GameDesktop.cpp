// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/GameDesktop.h"

#include <utility>

namespace torvella {

GameDesktop::GameDesktop(Game& game, forms::Runtime& runtime, GameSettings& settings,
                         std::function<QDBusConnection()> bus)
    : menus_(game.GameStage(), settings, Commands(game, runtime)),
      notifier_(std::move(bus)),
      notices_(game.World(), game.GameStage(), settings,
               [this](const QString& line) { notifier_.Notify(line); }) {}

GameCommands GameDesktop::Commands(Game& /*game*/, forms::Runtime& runtime) {
    GameCommands commands;
    // As EXIT: the runtime's end, which writes the saved game before the program goes.
    commands.Quit = [&runtime] { runtime.Dispatch([&runtime] { runtime.End(); }); };
    return commands;
}

}  // namespace torvella
