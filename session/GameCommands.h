// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace torvella {

// What the menus ask of the game. A command left empty leaves its menu item disabled, and
// its keys to the stage.
struct GameCommands {
    // Pauses a running game, resumes a paused one.
    std::function<void()> TogglePause;
    std::function<bool()> Paused;
    // 1, 2 or 4.
    std::function<void(int rate)> SetSpeed;
    std::function<int()> Speed;
    std::function<void()> FasterSpeed;
    std::function<void()> SlowerSpeed;
    std::function<void(bool on)> SetPauseWhenInactive;
    // Ends the game as EXIT does.
    std::function<void()> Quit;
};

}  // namespace torvella
