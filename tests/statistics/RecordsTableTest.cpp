// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QTableWidgetItem>
#include <optional>

#include "statistics/RecordsTable.h"
#include "tests/statistics/Histories.h"

namespace torvella {
namespace {

using Time = std::optional<std::int64_t>;

QString Cell(const RecordsTable& table, int row, int column) {
    return table.item(row, column)->text();
}

TEST(RecordsTableTest, NamesEveryMilestone) {
    const EconomyHistory history;
    const PlayerRecords::Times best{};
    const RecordsTable table(history, best);
    ASSERT_EQ(table.rowCount(), 8);
    EXPECT_EQ(Cell(table, 0, RecordsTable::kMilestone), "BARRACK");
    EXPECT_EQ(Cell(table, 1, RecordsTable::kMilestone), "RESEARCH CENTER");
    EXPECT_EQ(Cell(table, 2, RecordsTable::kMilestone), "OUTPOST");
    EXPECT_EQ(Cell(table, 3, RecordsTable::kMilestone), "WONDER");
    EXPECT_EQ(Cell(table, 4, RecordsTable::kMilestone), "SEA WEED income first raised");
    EXPECT_EQ(Cell(table, 7, RecordsTable::kMilestone), "SEASHELL income first raised");
}

// This game's time beside the best, "New best!" where this game set it, and nothing to
// compare for a game continued from an older saved game, whose times do not run from NEW
// GAME.
TEST(RecordsTableTest, SetsThisGamesTimesBesideTheBest) {
    struct Case {
        const char* what;
        bool fromNewGame;
        Time reached;
        Time best;
        QString thisGame;
        QString bestText;
        bool stressed;
    };
    const QString continued = "not comparable: continued from an older saved game";
    for (const Case& c : {
             Case{"a best set now", true, 61000, 61000, "1:01 New best!", "1:01", true},
             Case{"slower than the best", true, 90000, 61000, "1:30", "1:01", false},
             Case{"not reached yet", true, std::nullopt, 61000, "not yet", "1:01", false},
             Case{"never reached", true, std::nullopt, std::nullopt, "not yet", "none yet", false},
             Case{"reached after an hour", true, 3725000, 3000000, "1:02:05", "50:00", false},
             Case{"continued game", false, 61000, 61000, continued, "1:01", false},
         }) {
        SCOPED_TRACE(c.what);
        EconomyHistory::Milestones reached{};
        reached.at(5) = c.reached;
        PlayerRecords::Times best{};
        best.at(5) = c.best;
        const EconomyHistory history = tests::HistoryOf({}, reached, c.fromNewGame);
        const RecordsTable table(history, best);
        EXPECT_EQ(Cell(table, 5, RecordsTable::kThisGame), c.thisGame);
        EXPECT_EQ(Cell(table, 5, RecordsTable::kBest), c.bestText);
        EXPECT_EQ(table.item(5, RecordsTable::kThisGame)->font().bold(), c.stressed);
    }
}

// The table reads the best times again at each refresh: a best beaten since shows.
TEST(RecordsTableTest, RefreshTakesUpTheGameAndTheBestAsTheyStandNow) {
    EconomyHistory history;
    PlayerRecords::Times best{};
    RecordsTable table(history, best);
    history.MarkBuilt(45000, 1);
    best.at(0) = 45000;
    table.Refresh();
    EXPECT_EQ(Cell(table, 0, RecordsTable::kThisGame), "0:45 New best!");
    EXPECT_EQ(Cell(table, 0, RecordsTable::kBest), "0:45");
}

}  // namespace
}  // namespace torvella
