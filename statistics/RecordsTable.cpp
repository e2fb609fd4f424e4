// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statistics/RecordsTable.h"

#include <QHeaderView>

#include "rules/BuildingCatalogue.h"
#include "statistics/GameTimeText.h"
#include "windows/RulesWords.h"

namespace torvella {

// The table has one row per entry of best. history_ and best_ are held as references, so the
// caller's objects must outlive the table, and each Refresh reads their contents as they stand
// then.
RecordsTable::RecordsTable(const EconomyHistory& history, const PlayerRecords::Times& best,
                           QWidget* parent)
    : QTableWidget(static_cast<int>(best.size()), kColumns, parent),
      history_(history),
      best_(best) {
    setAccessibleName(tr("Records"));
    setHorizontalHeaderLabels({tr("Milestone"), tr("This game"), tr("Best")});
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    // The table is read-only with single-cell selection. Tab leaves the table instead of moving
    // between its cells.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    for (std::size_t milestone = 0; milestone < best.size(); ++milestone) {
        // Milestone names are set once here. Refresh rewrites only the two time columns.
        SetCell(static_cast<int>(milestone), kMilestone, MilestoneName(milestone));
    }
    Refresh();
}

void RecordsTable::Refresh() {
    const bool comparable = history_.FromNewGame();
    for (std::size_t milestone = 0; milestone < best_.size(); ++milestone) {
        const auto row = static_cast<int>(milestone);
        // Reached() is indexed by the same milestone as best_. at() throws if it holds fewer
        // entries.
        const std::optional<std::int64_t>& reached = history_.Reached().at(milestone);
        const std::optional<std::int64_t>& best = best_.at(milestone);
        SetCell(row, kBest, best ? GameTimeText::Exact(*best) : tr("none yet"));
        if (!comparable) {
            SetCell(row, kThisGame, tr("not comparable: continued from an older saved game"));
        } else if (!reached) {
            SetCell(row, kThisGame, tr("not yet"));
        } else if (reached == best) {
            SetCell(row, kThisGame, tr("%1 New best!").arg(GameTimeText::Exact(*reached)), true);
        } else {
            SetCell(row, kThisGame, GameTimeText::Exact(*reached));
        }
    }
}

// The first milestones follow kMilestoneBuildings in order, and the rest are resources. With B
// buildings, milestone B + r names resource r's income.
QString RecordsTable::MilestoneName(std::size_t milestone) {
    const std::size_t buildings = EconomyHistory::kMilestoneBuildings.size();
    if (milestone < buildings) {
        return RulesWords::BuildingName(
            BuildingCatalogue::Kind(EconomyHistory::kMilestoneBuildings.at(milestone)).Name);
    }
    return tr("%1 income first raised").arg(RulesWords::ResourceName(milestone - buildings));
}

void RecordsTable::SetCell(int row, int column, const QString& text, bool stressed) {
    auto* cell = item(row, column);
    // The item is created on first use and reused after that.
    if (cell == nullptr) {
        cell = new QTableWidgetItem;
        setItem(row, column, cell);
    }
    cell->setText(text);
    QFont font = cell->font();
    // Boldness is set on every call, so a cell that no longer reads "New best!" goes back to
    // normal weight.
    font.setBold(stressed);
    cell->setFont(font);
}

}  // namespace torvella
