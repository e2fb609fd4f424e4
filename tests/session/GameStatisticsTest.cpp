// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QImage>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "save/RecordsFile.h"
#include "session/GameStatistics.h"
#include "statistics/GameTimeText.h"
#include "tests/statistics/ChartPixels.h"
#include "tests/windows/GameFixture.h"

namespace torvella {
namespace {

constexpr std::size_t kBarrack = 0;

// The real game with its statistics, on the alarm moved by hand.
class GameStatisticsTest : public GameFixture {
  protected:
    QTemporaryDir folder;
    GameSettings settings{folder.filePath(QStringLiteral("torvella.conf"))};
    std::vector<QString> told;
    GameStatistics statistics{game, settings,
                              [this](const QString& line) { told.push_back(line); }};

    int TableRows() const { return statistics.Window()->Table().model()->rowCount(); }

    // BARRACK ordered at once and built after its 372 ticks.
    void BuildBarrack(PlayedGame& played) {
        played.runtime.Dispatch([&played] {
            for (std::size_t i = 0; i < 4; ++i) {
                played.game.GetLedger().Stock(i) = "1000";
            }
        });
        Click(played.OverviewWindow().EtiConsCenter);
        const QRectF list = played.ConstructionWindow().ListBuild.RectInForm();
        Click(played.ConstructionWindow(), QPointF(list.left() + 400, list.top() + 120));
        Click(played.ConstructionWindow().EtiBuild);
        played.clock.Advance(kBuildTick * 372);
    }

    PlayerRecords::Times RecordsBeside(PlayedGame& played) {
        RecordsFile file(played.game.Saver().File().Target());
        return file.Read().Best();
    }
};

TEST_F(GameStatisticsTest, SOpensOneWindowBesideTheGameThatFollowsItLive) {
    NewGame();
    Advance(2 * kIncomeTick);
    QTest::keyClick(&game.GameStage(), Qt::Key_S);
    ASSERT_NE(statistics.Window(), nullptr);
    StatisticsWindow& window = *statistics.Window();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isWindow());
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(TableRows(), 3);
    // The chart paints the game's own history in SEA WEED's colour; one without a point would
    // say so in words and paint no colour.
    const QImage chart = window.Chart().grab().toImage();
    EXPECT_GT(tests::PixelsOf(chart, 0, 0, chart.height() - 1), 0U);
    Advance(kIncomeTick);
    EXPECT_EQ(TableRows(), 4);

    QTest::keyClick(&game.GameStage(), Qt::Key_S);
    EXPECT_EQ(statistics.Window(), &window) << "a second S shows the same window";
    EXPECT_FALSE(game.Paused()) << "the game goes on beside it";
}

TEST_F(GameStatisticsTest, TheWindowOpensWhereItWasClosed) {
    NewGame();
    statistics.Open();
    StatisticsWindow& window = *statistics.Window();
    window.setGeometry(40, 50, 700, 520);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());

    GameStatistics again{game, settings, [](const QString&) {}};
    again.Open();
    EXPECT_EQ(again.Window()->geometry(), QRect(40, 50, 700, 520));
}

// The first BARRACK sets the best and says so; a slower one beats nothing and leaves the file.
TEST_F(GameStatisticsTest, ABestIsKeptBesideTheSavedGameAcrossGames) {
    NewGame();
    Advance(kIncomeTick);
    BuildBarrack(*this);
    const auto first = game.World().History().Reached().at(kBarrack);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(told, std::vector<QString>{"New best: BARRACK after " + GameTimeText::Exact(*first)});
    EXPECT_EQ(RecordsBeside(*this).at(kBarrack), first);
    game.End(EndReason::Exit);
    Settle();

    PlayedGame second(SavePath());
    std::vector<QString> secondTold;
    GameStatistics secondStatistics{second.game, settings,
                                    [&](const QString& line) { secondTold.push_back(line); }};
    Click(second.TitreWindow().EtiNew);
    second.clock.Advance(3 * kIncomeTick);
    BuildBarrack(second);
    EXPECT_TRUE(secondTold.empty());
    EXPECT_EQ(RecordsBeside(second).at(kBarrack), first);
    EXPECT_EQ(secondStatistics.Records().Best().at(kBarrack), first);
}

// A second game on a claimed saved game plays unsaved, and so writes no records.
TEST_F(GameStatisticsTest, OnlyTheGameThatHoldsTheClaimWritesRecords) {
    NewGame();
    PlayedGame second(SavePath());
    GameStatistics secondStatistics{second.game, settings, [](const QString&) {}};
    Click(second.TitreWindow().EtiNew);
    BuildBarrack(second);
    EXPECT_TRUE(second.game.World().History().Reached().at(kBarrack).has_value());
    EXPECT_FALSE(RecordsBeside(*this).at(kBarrack).has_value());
}

}  // namespace
}  // namespace torvella
