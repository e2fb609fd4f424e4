// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <functional>

#include "desktop/DesktopNotifier.h"
#include "desktop/GameSettings.h"
#include "rules/GameEvents.h"
#include "session/Game.h"
#include "session/GameMenus.h"
#include "session/GameStatistics.h"
#include "session/WorkDoneNotices.h"

namespace torvella {

// The game among the other programs of the desktop: the menu bar over its stage, with the
// player's settings, word of work done sent to the desktop's notifications, and the
// statistics in a window beside the game.
class GameDesktop {
  public:
    // bus: the bus for the notifications, asked for at the first (see DesktopNotifier).
    GameDesktop(Game& game, GameSettings& settings, std::function<QDBusConnection()> bus);
    GameDesktop(const GameDesktop&) = delete;
    GameDesktop& operator=(const GameDesktop&) = delete;

    GameMenus& Menus() { return menus_; }
    GameStatistics& Statistics() { return statistics_; }

  private:
    GameMenus menus_;
    DesktopNotifier notifier_;
    WorkDoneNotices notices_;
    GameStatistics statistics_;
    GameEvents::Subscription listening_;
};

}  // namespace torvella
