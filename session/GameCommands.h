// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "desktop/GameSettings.h"
#include "session/Command.h"

class QKeyEvent;

namespace torvella {

class Game;

// Every command the player can give the game, in one table: its name, keys, menu item, words
// in Help > Keys, when it can be given and what it does. The game's stage takes its keys from
// the start; the settings and the menu bar's own commands come with the desktop's menus.
class GameCommands {
  public:
    explicit GameCommands(Game& game);
    GameCommands(const GameCommands&) = delete;
    GameCommands& operator=(const GameCommands&) = delete;

    // In the order of the menus and of Help > Keys.
    const std::vector<Command>& Rows() const { return rows_; }
    // The row of that name; std::out_of_range for none.
    const Command& Find(std::string_view name) const;
    // Gives the command whose keys the key is, when it can be given now; true when one took it.
    bool Take(const QKeyEvent& event) const;

    // The switches keep their state in settings, and F10 opens the menu bar's Game menu.
    void AttachDesktop(GameSettings& settings, std::function<void()> openGameMenu);
    void DetachDesktop();
    // Game > Statistics opens what it is given; nothing before, or after an empty one.
    void AttachStatistics(std::function<void()> open);
    // What hears the sound's settings change; nothing before, or after an empty one.
    void AttachSound(std::function<void()> changed);

  private:
    std::vector<Command> Declare();
    void DeclareTime(std::vector<Command>& rows);
    void DeclareStatistics(std::vector<Command>& rows);
    void DeclareQuit(std::vector<Command>& rows);
    void DeclareWindow(std::vector<Command>& rows);
    void DeclareSettings(std::vector<Command>& rows);
    void DeclareSound(std::vector<Command>& rows);
    void DeclareVolumes(std::vector<Command>& rows, GameSettings::Volume volume);
    void DeclareHelp(std::vector<Command>& rows);
    std::function<bool()> SettingOn(GameSettings::Switch setting) const;
    // Turns the setting over and keeps it; its new state.
    bool Flip(GameSettings::Switch setting);
    void SoundChanged() const;

    Game& game_;
    GameSettings* settings_ = nullptr;
    std::function<void()> openGameMenu_;
    std::function<void()> openStatistics_;
    std::function<void()> soundChanged_;
    std::vector<Command> rows_;
};

}  // namespace torvella
