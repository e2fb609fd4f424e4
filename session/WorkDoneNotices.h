// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

#include "desktop/GameSettings.h"
#include "rules/GameEvents.h"
#include "rules/GameWorld.h"

class QWidget;

namespace torvella {

// Word of work done for a player who is in another window: when a construction or a
// clown-fish order completes while the game's window is not the active one, and the player
// wants word of it, one line goes out ("BARRACK is built", "CORAL income is now 75").
class WorkDoneNotices {
    Q_DECLARE_TR_FUNCTIONS(WorkDoneNotices)

  public:
    // notify: where the line goes (DesktopNotifier::Notify in the program).
    WorkDoneNotices(GameWorld& world, QWidget& window, const GameSettings& settings,
                    std::function<void(const QString&)> notify);

    // Sends the line when the player wants word of work done and is in another window.
    void Tell(const QString& line) const;

  private:
    void Heard(const GameEvent& event) const;

    QWidget& window_;
    const GameSettings& settings_;
    std::function<void(const QString&)> notify_;
    GameEvents::Subscription listening_;
};

}  // namespace torvella
