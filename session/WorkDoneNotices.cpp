// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/WorkDoneNotices.h"

#include <QWidget>
#include <utility>

#include "windows/RulesWords.h"

namespace torvella {

WorkDoneNotices::WorkDoneNotices(GameWorld& world, QWidget& window, const GameSettings& settings,
                                 std::function<void(const QString&)> notify)
    : world_(world), window_(window), settings_(settings), notify_(std::move(notify)) {
    world_.Construction().SetCompletedHook([this](const std::string& building) {
        Tell(tr("%1 is built").arg(RulesWords::BuildingName(building)));
    });
    world_.Resource().SetCompletedHook([this](std::size_t resource) {
        Tell(tr("%1 income is now %2")
                 .arg(RulesWords::ResourceName(resource),
                      QString::fromStdString(world_.GetLedger().Income(resource))));
    });
}

WorkDoneNotices::~WorkDoneNotices() {
    world_.Construction().SetCompletedHook({});
    world_.Resource().SetCompletedHook({});
}

void WorkDoneNotices::Tell(const QString& line) const {
    if (!settings_.On(GameSettings::Switch::NotifyWhenDone) || window_.isActiveWindow()) {
        return;
    }
    notify_(line);
}

}  // namespace torvella
