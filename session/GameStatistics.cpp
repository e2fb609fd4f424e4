// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/GameStatistics.h"

#include <QEvent>
#include <QTextStream>
#include <utility>
#include <vector>

#include "statistics/GameTimeText.h"
#include "statistics/RecordsTable.h"

namespace torvella {

GameStatistics::GameStatistics(Game& game, GameSettings& settings,
                               std::function<void(const QString&)> tell)
    : game_(game),
      settings_(settings),
      tell_(std::move(tell)),
      listening_(
          game.World().Events().Subscribe([this](const GameEvent& event) { Heard(event); })) {
    // The lambda holds this, so the destructor hands the commands an empty one.
    game_.Commands().AttachStatistics([this] { Open(); });
}

GameStatistics::~GameStatistics() {
    game_.Commands().AttachStatistics({});
}

void GameStatistics::Open() {
    // Made at the first opening only, over the game's stage, at the place kept in the settings;
    // later openings reuse it.
    if (!window_) {
        window_ = std::make_unique<StatisticsWindow>(game_.World().History(), records_,
                                                     &game_.GameStage());
        window_->restoreGeometry(settings_.StatisticsGeometry());
        window_->installEventFilter(this);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
    // Refreshed at each opening as well, so it shows the history at once without waiting for an
    // event.
    window_->Refresh();
}

// The window's place is kept as it closes, however it closes.
bool GameStatistics::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_.get() && event->type() == QEvent::Hide) {
        settings_.SetStatisticsGeometry(window_->saveGeometry());
    }
    return QObject::eventFilter(watched, event);
}

void GameStatistics::Heard(const GameEvent& event) {
    // Records are tested on completed constructions and raised income only; any event refreshes a
    // window once made.
    if (event.Is<GameEvent::Started>()) {
        ReadRecords();
    }
    if (event.Is<GameEvent::ConstructionCompleted>() || event.Is<GameEvent::IncomeRaised>()) {
        KeepRecords();
    }
    if (window_) {
        window_->Refresh();
    }
}

void GameStatistics::ReadRecords() {
    // Read once: a second Started finds file_ set. Without the claim, records_ stay as they are
    // and nothing is written.
    if (file_ || !game_.Saver().File().Claimed()) {
        return;
    }
    file_.emplace(game_.Saver().File().Target());
    records_ = file_->Read();
    if (const auto& problem = file_->Problem()) {
        // A problem is printed, and whatever Read gave is kept.
        QTextStream(stderr) << *problem << '\n';
    }
}

// Times from a history that began with a saved game of an older version are not a whole
// game's, and would beat every honest best.
void GameStatistics::KeepRecords() {
    const EconomyHistory& history = game_.World().History();
    if (!history.FromNewGame()) {
        return;
    }
    // The bests are taken in memory even without the file; the file is merged only when something
    // was beaten and the claim still holds.
    const std::vector<std::size_t> beaten = records_.Take(history.Reached());
    if (file_ && game_.Saver().File().Claimed() && !beaten.empty()) {
        std::vector<std::size_t> beatenInFile;
        if (const auto failure = file_->Merge(history.Reached(), beatenInFile)) {
            QTextStream(stderr) << *failure << '\n';
        }
    }
    for (const std::size_t milestone : beaten) {
        // Each beaten milestone is told with its name and the exact game time it was reached.
        tell_(tr("New best: %1 after %2")
                  .arg(RecordsTable::MilestoneName(milestone),
                       GameTimeText::Exact(*history.Reached().at(milestone))));
    }
}

}  // namespace torvella
