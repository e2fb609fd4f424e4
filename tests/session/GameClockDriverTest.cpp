// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "tests/windows/SaveFixture.h"

namespace torvella {
namespace {

// The game's clock on the program's: the manual clock here, whose every due timer is an
// event of its own.
class GameClockDriverTest : public SaveFixture {
  protected:
    GameClock& Clock() { return game.World().Clock(); }
};

TEST_F(GameClockDriverTest, EachDueTimerOfTheGameIsAnEventOfItsOwnThatTheScreensShow) {
    NewGame();
    Rich();
    Build(0);
    Advance(kIncomeTick);
    // The last job tick and the income tick fell due together: both were shown and kept.
    const SavedGame taken = game.Saver().Take();
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(BarStocks()[i].toStdString(), taken.Stocks[i]) << i;
    }
    EXPECT_EQ(ConstructionWindow().SCurrent.Width(),
              ConstructionWindow().Model().Progress.SCurrentWidth);
}

TEST_F(GameClockDriverTest, APausedGameStandsStillAndResumesWithTheTimeEachTimerHadLeft) {
    NewGame();
    Rich();
    Build(3);
    Order(2);
    Advance(12345);
    const SavedGame atPause = game.Saver().Take();
    const int writes = game.Saver().Writes();
    runtime.Dispatch([this] { game.World().TogglePause(); });
    Advance(qint64{3600} * 1000);
    SavedGame paused = atPause;
    paused.Paused = true;
    EXPECT_EQ(game.Saver().Take(), paused);
    EXPECT_EQ(game.Saver().Writes(), writes + 1) << "the pause is saved, then nothing moves";

    runtime.Dispatch([this] { game.World().TogglePause(); });
    EXPECT_EQ(game.Saver().Take(), atPause);
    Advance(atPause.MsToIncome - 1);
    EXPECT_EQ(game.Saver().Take().Stocks, atPause.Stocks) << "the income tick came early";
    Advance(1);
    EXPECT_NE(game.Saver().Take().Stocks, atPause.Stocks) << "the income tick came late";
}

TEST_F(GameClockDriverTest, AtX4TheIncomeComesEveryQuarterOfItsInterval) {
    NewGame();
    runtime.Dispatch([this] { Clock().SetRate(4); });
    const Figures before = BarStocks();
    Advance(kIncomeTick / 4 - 1);
    EXPECT_EQ(BarStocks(), before);
    Advance(1);
    EXPECT_NE(BarStocks(), before);
    EXPECT_EQ(game.Saver().Take().MsToIncome, kIncomeTick);
}

}  // namespace
}  // namespace torvella
