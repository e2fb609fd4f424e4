// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>

#include "rules/GameWorld.h"
#include "tests/rules/RulesGame.h"

namespace torvella {
namespace {

constexpr std::int64_t kIncomeTick = Ledger::kIncomeTickMs;
constexpr std::int64_t kJobTick = ConstructionCenter::kBuildTickMs;
constexpr std::int64_t kTicksPerIncome = kIncomeTick / kJobTick;

// Both jobs under way, on stocks that pay for them.
void StartBothJobs(RulesGame& game) {
    for (std::size_t i = 0; i < Ledger::kResources; ++i) {
        game.ledger.Stock(i) = "9000";
    }
    game.construction.ListBuild.ListIndex = 3;
    game.construction.ListBuild_Click();
    game.construction.EtiBuild_Click();
    game.resource.Label1_Click(2);
    game.resource.ImgAnemon_Click();
    ASSERT_TRUE(game.construction.MinBuild.Enabled() && game.resource.MinAnemon.Enabled());
}

TEST(GameWorldTest, TheBarsLoadStartsTheIncomeTick) {
    RecordingMessageBox messageBox;
    std::int64_t realNow = 0;
    GameWorld world([&realNow] { return realNow; }, messageBox);
    EXPECT_FALSE(world.Started());
    EXPECT_FALSE(world.MinRess().Enabled());
    world.LoadBar();
    EXPECT_TRUE(world.Started());
    EXPECT_EQ(world.MinRess().Remaining(), kIncomeTick);
    EXPECT_EQ(world.GetLedger().RessStep(0), 25);
}

TEST(GameWorldTest, TheIncomeTickAndTheJobsRunOnTheirOwnWhateverShows) {
    RulesGame game;
    StartBothJobs(game);
    game.world.ShowScreen(GameWorld::Screen::Overview);
    const std::string seaWeed = game.ledger.Stock(0);
    const float fill = game.construction.Progress.SCurrentWidth;
    game.Pass(kIncomeTick);
    EXPECT_EQ(game.ledger.Stock(0), std::to_string(std::stoi(seaWeed) + 50));
    EXPECT_EQ(game.construction.Progress.SCurrentWidth,
              fill + static_cast<float>(kTicksPerIncome * game.construction.BuildSpeed));
}

TEST(GameWorldTest, TakesWhatTheTimersHaveLeftAndTheScreenOnShow) {
    RulesGame game;
    game.Pass(12345);
    game.world.ShowScreen(GameWorld::Screen::Ressource);
    const SavedGame taken = game.world.Take();
    EXPECT_EQ(taken.MsToIncome, kIncomeTick - 12345);
    EXPECT_EQ(taken.Showing, GameWorld::Screen::Ressource);
}

// The income tick comes after the time it still had, each job after a fresh tick, and when
// they fall due together the income comes first.
TEST(GameWorldTest, ARestoredGameTicksOnFromWhereItWasLeft) {
    RulesGame left;
    left.Pass(20000);
    StartBothJobs(left);
    left.Pass(kIncomeTick - 20000 - kJobTick * 3);
    const SavedGame taken = left.world.Take();
    ASSERT_EQ(taken.MsToIncome, kJobTick * 3);

    RulesGame next;
    next.Pass(777);
    next.world.Restore(taken);
    EXPECT_EQ(next.world.Take(), taken);
    EXPECT_EQ(next.world.MinRess().Remaining(), kJobTick * 3);
    EXPECT_EQ(next.construction.MinBuild.Remaining(), kJobTick);
    EXPECT_EQ(next.resource.MinAnemon.Remaining(), kJobTick);
    const std::string stockBefore = next.ledger.Stock(2);
    const float fillBefore = next.construction.Progress.SCurrentWidth;
    next.Pass(kJobTick * 3);
    EXPECT_NE(next.ledger.Stock(2), stockBefore);
    EXPECT_EQ(next.construction.Progress.SCurrentWidth,
              fillBefore + 3.0F * next.construction.BuildSpeed);
}

TEST(GameWorldTest, APausedGameChangesNothingAndGoesOnInStepWithOneNeverPaused) {
    RulesGame paused;
    RulesGame steady;
    StartBothJobs(paused);
    StartBothJobs(steady);
    paused.Pass(4321);
    steady.Pass(4321);
    const SavedGame atPause = paused.world.Take();
    paused.world.Clock().Pause();
    paused.Pass(std::int64_t{3600} * 1000);
    EXPECT_EQ(paused.world.Take(), atPause);
    paused.world.Clock().Resume();
    for (int step = 0; step < 200; ++step) {
        paused.Pass(997);
        steady.Pass(997);
        ASSERT_EQ(paused.world.Take(), steady.world.Take()) << "step " << step;
    }
}

TEST(GameWorldTest, AGameAtX4PlaysInAMinuteWhatOneAtX1PlaysInFour) {
    RulesGame fast;
    RulesGame steady;
    fast.world.Clock().SetRate(4);
    StartBothJobs(fast);
    StartBothJobs(steady);
    fast.Pass(std::int64_t{60} * 1000);
    steady.Pass(std::int64_t{4} * 60 * 1000);
    EXPECT_EQ(fast.world.Take(), steady.world.Take());
}

}  // namespace
}  // namespace torvella
