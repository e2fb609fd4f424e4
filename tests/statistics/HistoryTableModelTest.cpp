// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "rules/NumberText.h"
#include "statistics/GameTimeText.h"
#include "statistics/HistoryTableModel.h"
#include "statistics/StatisticsWindow.h"
#include "tests/statistics/Histories.h"

namespace torvella {
namespace {

class HistoryTableModelTest : public ::testing::Test {
  protected:
    EconomyHistory history =
        tests::HistoryOf(tests::FlatPoints(3, {100, 200, 300, tests::kLargest, 25, 50, 75, 100}));
    PlayerRecords records;
    StatisticsWindow window{history, records};
    QTableView& table = window.Table();
};

// A screen reader names a cell by its column's series and its row's time, though the rows'
// headers are hidden: the time is the first column already.
TEST_F(HistoryTableModelTest, AScreenReaderReadsEachCellWithItsHeaders) {
    window.show();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&table);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Table);
    EXPECT_FALSE(face->text(QAccessible::Name).isEmpty());
    QAccessibleTableInterface* grid = face->tableInterface();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->columnCount(), 9);
    struct Case {
        int row;
        int column;
        QString text;
        QString columnHeader;
        QString rowHeader;
    };
    for (const Case& c :
         {Case{0, 0, "0:00", "Game time", "0:00"}, Case{1, 2, "200", "GLASS FISH stock", "0:30"},
          Case{2, 4, QString::fromStdString(NumberText::Write(tests::kLargest)), "SEASHELL stock",
               "1:00"},
          Case{2, 8, "100", "SEASHELL income", "1:00"}}) {
        SCOPED_TRACE(c.columnHeader.toStdString());
        QAccessibleInterface* cell = grid->cellAt(c.row, c.column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), c.text);
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        ASSERT_NE(place, nullptr);
        const QList<QAccessibleInterface*> columnHeaders = place->columnHeaderCells();
        const QList<QAccessibleInterface*> rowHeaders = place->rowHeaderCells();
        // Qt makes the header cells anew for each asker and keeps none: handed to its cache,
        // they go with the application, as a screen reader's do.
        for (QAccessibleInterface* header : columnHeaders + rowHeaders) {
            QAccessible::registerAccessibleInterface(header);
        }
        ASSERT_EQ(columnHeaders.size(), 1);
        ASSERT_EQ(rowHeaders.size(), 1);
        EXPECT_EQ(columnHeaders.front()->text(QAccessible::Name), c.columnHeader);
        EXPECT_EQ(rowHeaders.front()->text(QAccessible::Name), c.rowHeader);
    }
}

TEST_F(HistoryTableModelTest, CtrlCCopiesTheSelectedCellsAsTabSeparatedDigits) {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    table.setFocus();
    QItemSelectionModel& selection = *table.selectionModel();
    const QAbstractItemModel& model = *table.model();
    selection.select(QItemSelection(model.index(1, 3), model.index(2, 4)),
                     QItemSelectionModel::Select);
    QTest::keySequence(&table, QKeySequence::Copy);
    const QString largest = QString::fromStdString(NumberText::Write(tests::kLargest));
    EXPECT_EQ(QApplication::clipboard()->text(), "300\t" + largest + "\n300\t" + largest);
}

// Points recorded since are added below, so that a reader keeps their place and selection;
// a merged history changes every row, and is shown afresh.
TEST_F(HistoryTableModelTest, RefreshAddsNewPointsAndRedoesAMergedHistory) {
    HistoryTableModel& model = window.TableModel();
    const QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    const QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    const QModelIndex chosen = model.index(1, 1);
    table.selectionModel()->select(chosen, QItemSelectionModel::Select);

    history.Record(90000, {"1", "2", "3", "4"}, {"5", "6", "7", "8"});
    history.Record(120000, {"1", "2", "3", "4"}, {"5", "6", "7", "8"});
    model.Refresh();
    EXPECT_EQ(reset.count(), 0);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.front().at(1).toInt(), 3);
    EXPECT_EQ(inserted.front().at(2).toInt(), 4);
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.index(4, 8).data().toString(), "8");
    EXPECT_TRUE(table.selectionModel()->isSelected(chosen));

    model.Refresh();
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(reset.count(), 0);

    std::int64_t at = 150000;
    for (; history.Points().size() < EconomyHistory::kMostPoints; at += 30000) {
        history.Record(at, {"1", "2", "3", "4"}, {"5", "6", "7", "8"});
    }
    model.Refresh();
    EXPECT_EQ(reset.count(), 0);
    history.Record(at, {"1", "2", "3", "4"}, {"5", "6", "7", "8"});
    model.Refresh();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.rowCount(), static_cast<int>(history.Points().size()));
    // The merged rows stand for longer spans than the ticks' 30 s.
    const std::int64_t merged = history.Points().at(1).at;
    EXPECT_GT(merged, 30000);
    EXPECT_EQ(model.index(1, 0).data().toString(), GameTimeText::Exact(merged));
}

}  // namespace
}  // namespace torvella
