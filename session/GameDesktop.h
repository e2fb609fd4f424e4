// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QElapsedTimer>
#include <functional>
#include <optional>

#include "desktop/CuePlayer.h"
#include "desktop/DesktopNotifier.h"
#include "desktop/GameSettings.h"
#include "rules/GameEvents.h"
#include "session/Game.h"
#include "session/GameMenus.h"
#include "session/GameStatistics.h"
#include "session/SoundCues.h"
#include "session/WorkDoneNotices.h"

namespace torvella {

// The game among the other programs of the desktop: the menu bar over its stage, with the
// player's settings, word of work done sent to the desktop's notifications, the statistics
// in a window beside the game, and the sound.
class GameDesktop {
  public:
    // bus: the bus for the notifications, asked for at the first (see DesktopNotifier).
    GameDesktop(Game& game, GameSettings& settings, std::function<QDBusConnection()> bus);
    GameDesktop(const GameDesktop&) = delete;
    GameDesktop& operator=(const GameDesktop&) = delete;
    ~GameDesktop();

    GameMenus& Menus() { return menus_; }
    GameStatistics& Statistics() { return statistics_; }
    // The game is heard through the player, muted while the player is in another program if
    // the settings say so. The player outlives the desktop.
    void AttachSound(CuePlayer& player, forms::Runtime& runtime);

  private:
    Game& game_;
    GameSettings& settings_;
    GameMenus menus_;
    DesktopNotifier notifier_;
    WorkDoneNotices notices_;
    GameStatistics statistics_;
    GameEvents::Subscription listening_;
    QElapsedTimer realTime_;
    std::optional<SoundCues> sounds_;
};

}  // namespace torvella
