// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/windows/PlayedGame.h"

namespace torvella {

// The box is answered at once: the player reads it and presses OK.
PlayedGame::PlayedGame() {
    runtime.SetMessageBoxObserver([this](const QString& text) { boxes.push_back(text); });
    game.Start();
}

}  // namespace torvella
