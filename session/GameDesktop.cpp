// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/GameDesktop.h"

#include <QGuiApplication>
#include <utility>

namespace torvella {

GameDesktop::GameDesktop(Game& game, GameSettings& settings, std::function<QDBusConnection()> bus)
    : game_(game),
      settings_(settings),
      menus_(game.GameStage(), settings, game.Commands()),
      notifier_(std::move(bus)),
      notices_(game.World(), game.GameStage(), settings,
               [this](const QString& line) { notifier_.Notify(line); }),
      statistics_(game, settings, [this](const QString& line) { notices_.Tell(line); }) {
    // Pause and speed change by keys and clicks on the stage too, and come back with a saved
    // game; the menus' marks follow.
    listening_ = game.World().Events().Subscribe([this](const GameEvent& event) {
        if (event.Is<GameEvent::Paused>() || event.Is<GameEvent::Resumed>() ||
            event.Is<GameEvent::SpeedChanged>() || event.Is<GameEvent::Started>()) {
            menus_.Refresh();
        }
    });
}

GameDesktop::~GameDesktop() {
    game_.Commands().AttachSound({});
}

void GameDesktop::AttachSound(CuePlayer& player, forms::Runtime& runtime) {
    realTime_.start();
    sounds_.emplace(
        game_.World(), runtime, settings_, player,
        [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; },
        [this] { return realTime_.elapsed(); });
    game_.Commands().AttachSound([this] { sounds_->Refresh(); });
    // The menus are the desktop's own object, gone with it.
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &menus_,
                     [this] { sounds_->Refresh(); });
}

}  // namespace torvella
