// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "statistics/EconomyChart.h"
#include "statistics/HistoryTableModel.h"
#include "statistics/RecordsTable.h"
#include "statistics/StatisticsWindow.h"
#include "tests/statistics/Histories.h"

namespace torvella {
namespace {

// The members are built in the order declared, so history and records exist before the window that
// is built over them.
class StatisticsWindowTest : public ::testing::Test {
  protected:
    // The window is shown and made active, and the test waits for it, so that key clicks reach the
    // focused widget; a failed ASSERT here returns only from this helper.
    void ShowActive() {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Appends one point at `at`, always with the same figure texts.
    void Record(std::int64_t at) { history.Record(at, {"1", "2", "3", "4"}, {"5", "6", "7", "8"}); }
    // The index counts combo boxes in findChildren order; the tests below use 0 to choose the
    // series and 1 to choose the scale.
    QComboBox& Switch(int index) const { return *window.findChildren<QComboBox*>().at(index); }

    EconomyHistory history = tests::HistoryOf(tests::FlatPoints(3, {100, 200, 300, 400}));
    PlayerRecords records;
    StatisticsWindow window{history, records};
};

TEST_F(StatisticsWindowTest, IsAWindowOfItsOwn) {
    EXPECT_TRUE(window.isWindow());
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(window.windowTitle(), "Statistics");
    // Screen readers list a window by its role: a plain widget reads as a filler, not a window.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&window)->role(), QAccessible::Dialog);
}

// The window is shown again on each pass, because Esc hid it on the pass before.
TEST_F(StatisticsWindowTest, EscClosesItWhereverTheFocusIs) {
    for (QWidget* focus : std::vector<QWidget*>{&window.Table(), &Switch(0), &window.Records()}) {
        SCOPED_TRACE(focus->accessibleName().toStdString());
        ShowActive();
        focus->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
    }
}

// Five Tab presses visit the five tab stops in order and wrap back to the first switch.
TEST_F(StatisticsWindowTest, TabGoesThroughTheSwitchesTheTablesAndTheExport) {
    ShowActive();
    Switch(0).setFocus();
    std::vector<QWidget*> visited{QApplication::focusWidget()};
    for (int step = 0; step < 5; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(visited,
              (std::vector<QWidget*>{&Switch(0), &Switch(1), &window.Table(), &window.Records(),
                                     window.findChild<QPushButton*>(), &Switch(0)}));
}

// The chart is listed by hand because the filter below keeps only tab stops; with the five stops
// above, that makes at least six.
TEST_F(StatisticsWindowTest, EveryWidgetTheKeysReachHasAName) {
    ShowActive();
    std::vector<QWidget*> named{&window.Chart()};
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus) != 0) {
            named.push_back(widget);
        }
    }
    EXPECT_GE(named.size(), 6U);
    for (QWidget* widget : named) {
        EXPECT_FALSE(
            QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).isEmpty())
            << widget->metaObject()->className();
    }
}

// The keys choose what the chart shows.
TEST_F(StatisticsWindowTest, TheSwitchesChooseTheSeriesAndTheScale) {
    // Down in the first switch picks its next entry, and the chart's description then starts with
    // the incomes.
    ShowActive();
    Switch(0).setFocus();
    QTest::keyClick(&Switch(0), Qt::Key_Down);
    EXPECT_TRUE(window.Chart().accessibleDescription().startsWith("The incomes"));
    // Down in the second switch picks the logarithmic scale.
    QTest::keyClick(&Switch(1), Qt::Key_Down);
    EXPECT_TRUE(window.Chart().accessibleDescription().contains("logarithmic"));
}

// The session refreshes after every event: while the window is hidden that costs nothing,
// and the window catches up when shown.
TEST_F(StatisticsWindowTest, RefreshWhileHiddenWaitsUntilShown) {
    // Refreshing while hidden must emit nothing and leave both the table and the records as they
    // were.
    HistoryTableModel& model = window.TableModel();
    const QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    const QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    Record(90000);
    history.MarkBuilt(90000, 1);
    window.Refresh();
    EXPECT_EQ(reset.count() + inserted.count(), 0);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(window.Records().item(0, RecordsTable::kThisGame)->text(), "not yet");

    // Showing the window catches up once: one insert of the new row, and the first milestone at
    // 90000 ms reads 1:30.
    window.show();
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(window.Records().item(0, RecordsTable::kThisGame)->text(), "1:30");

    // Once the window is visible, each refresh inserts at once.
    Record(120000);
    window.Refresh();
    EXPECT_EQ(inserted.count(), 2);
    EXPECT_EQ(model.rowCount(), 5);
}

}  // namespace
}  // namespace torvella
