// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "desktop/GameSettings.h"
#include "rules/GameEvents.h"
#include "rules/PlayerRecords.h"
#include "save/RecordsFile.h"
#include "session/Game.h"
#include "statistics/StatisticsWindow.h"

namespace torvella {

// Game > Statistics: the window beside the game that shows the economy over its time, made
// at its first opening and kept up to date while it shows, and the player's best times,
// kept beside the saved game as milestones are reached. Only the game that holds the saved
// game's claim writes them: another game on the same file plays unsaved, and so unrecorded.
class GameStatistics : public QObject {
    Q_DECLARE_TR_FUNCTIONS(GameStatistics)

  public:
    // tell: where word of a new best goes, as word of work done does (WorkDoneNotices).
    GameStatistics(Game& game, GameSettings& settings, std::function<void(const QString&)> tell);
    GameStatistics(const GameStatistics&) = delete;
    GameStatistics& operator=(const GameStatistics&) = delete;
    ~GameStatistics() override;

    // Shows the window, in front, where it was last.
    void Open();
    // Nothing until the first opening.
    StatisticsWindow* Window() const { return window_.get(); }
    const PlayerRecords& Records() const { return records_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Heard(const GameEvent& event);
    // The records beside the saved game, read once this game holds the saved game's claim:
    // reading may move a damaged file aside, which is the claim holder's to do.
    void ReadRecords();
    void KeepRecords();

    Game& game_;
    GameSettings& settings_;
    std::function<void(const QString&)> tell_;
    std::optional<RecordsFile> file_;
    PlayerRecords records_;
    std::unique_ptr<StatisticsWindow> window_;
    GameEvents::Subscription listening_;
};

}  // namespace torvella
