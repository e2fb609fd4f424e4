// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTableWidget>

#include "rules/EconomyHistory.h"
#include "rules/PlayerRecords.h"

namespace torvella {

// The milestones, a row each: this game's time to it beside the player's best, and "New
// best!" where this game set the best. A game continued from an older saved game has no
// times from NEW GAME, and says so.
class RecordsTable : public QTableWidget {
    Q_OBJECT

  public:
    enum Column { kMilestone, kThisGame, kBest, kColumns };

    // best: the player's best times (PlayerRecords::Best()), read again at every Refresh.
    RecordsTable(const EconomyHistory& history, const PlayerRecords::Times& best,
                 QWidget* parent = nullptr);

    void Refresh();
    // A building's name, or the words for an income's first raise, in the player's language.
    static QString MilestoneName(std::size_t milestone);

  private:
    void SetCell(int row, int column, const QString& text, bool stressed = false);

    const EconomyHistory& history_;
    const PlayerRecords::Times& best_;
};

}  // namespace torvella
