// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "monkey/PlayedGame.h"

#include <QFile>

#include "startup/FontStandIns.h"

namespace torvella {

PlayedGame::PlayedGame()
    : game(runtime, clock, random,
           QFile::encodeName(saveFolder.filePath(QStringLiteral("saved-game.json")))) {
    Start();
}

PlayedGame::PlayedGame(const QString& savePath)
    : game(runtime, clock, random, QFile::encodeName(savePath)) {
    Start();
}

// The box is answered at once: the player reads it and presses OK.
void PlayedGame::Start() {
    FontStandIns::Install();
    runtime.SetMessageBoxObserver([this](const QString& text) { boxes.push_back(text); });
    game.Start();
}

}  // namespace torvella
