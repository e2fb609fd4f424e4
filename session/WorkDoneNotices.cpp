// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/WorkDoneNotices.h"

#include <QWidget>
#include <utility>

#include "windows/RulesWords.h"

namespace torvella {

// Each event of the world passes through Heard for as long as the subscription lives.
WorkDoneNotices::WorkDoneNotices(GameWorld& world, QWidget& window, const GameSettings& settings,
                                 std::function<void(const QString&)> notify)
    : window_(window),
      settings_(settings),
      notify_(std::move(notify)),
      listening_(world.Events().Subscribe([this](const GameEvent& event) { Heard(event); })) {}

// Only completed constructions and raised income make a notice; the income comes as the rules
// wrote it.
void WorkDoneNotices::Heard(const GameEvent& event) const {
    if (const auto* built = event.As<GameEvent::ConstructionCompleted>()) {
        Tell(tr("%1 is built").arg(RulesWords::BuildingName(built->building)));
    } else if (const auto* raised = event.As<GameEvent::IncomeRaised>()) {
        Tell(tr("%1 income is now %2")
                 .arg(RulesWords::ResourceName(raised->resource),
                      QString::fromStdString(raised->income)));
    }
}

void WorkDoneNotices::Tell(const QString& line) const {
    // Nothing when the player turned notices off, or while the game's window is the active one.
    if (!settings_.On(GameSettings::Switch::NotifyWhenDone) || window_.isActiveWindow()) {
        return;
    }
    notify_(line);
}

}  // namespace torvella
