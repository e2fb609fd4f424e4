// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>

#include "rules/GameWorld.h"
#include "tests/rules/RulesGame.h"

namespace torvella {
namespace {

// The restore test expects both running job timers, the build and the order, to have exactly one
// of these ticks left.
constexpr std::int64_t kJobTick = ConstructionCenter::kBuildTickMs;
// Integer division: how many whole job ticks fit in one income tick, used to predict how far the
// fill grows in one income.
constexpr std::int64_t kTicksPerIncome = kIncomeTick / kJobTick;

// Both jobs under way, on stocks that pay for them.
void StartBothJobs(RulesGame& game) {
    for (std::size_t i = 0; i < Ledger::kResources; ++i) {
        game.ledger.Stock(i) = "9000";
    }
    // With 9000 in every stock, list entry 3 can be paid for, unlike with the start stocks.
    game.construction.ListBuild.ListIndex = 3;
    game.construction.ListBuild_Click();
    game.construction.EtiBuild_Click();
    game.resource.Label1_Click(2);
    game.resource.ImgAnemon_Click();
    // An ASSERT inside a void helper returns only from the helper, so the calling test keeps going
    // after a failure here.
    ASSERT_TRUE(game.construction.MinBuild.Enabled() && game.resource.MinAnemon.Enabled());
}

// The income timer stays off until LoadBar; loading starts it with a full kIncomeTick and sets
// each ledger income step to 25.
TEST(GameWorldTest, TheBarsLoadStartsTheIncomeTick) {
    RecordingMessageBox messageBox;
    std::int64_t realNow = 0;
    // realNow never moves, so the checks see the state right after the load.
    GameWorld world([&realNow] { return realNow; }, messageBox);
    EXPECT_FALSE(world.MinRess().Enabled());
    world.LoadBar();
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
    // One income tick adds 50 to stock 0, the start income the ledger tests give resource 0.
    EXPECT_EQ(game.ledger.Stock(0), std::to_string(std::stoi(seaWeed) + 50));
    EXPECT_EQ(game.construction.Progress.SCurrentWidth,
              fill + static_cast<float>(kTicksPerIncome * game.construction.BuildSpeed));
}

TEST(GameWorldTest, TakesWhatTheTimersHaveLeftAndTheScreenOnShow) {
    RulesGame game;
    game.Pass(12345);
    game.world.ShowScreen(GameWorld::Screen::Ressource);
    const SavedGame taken = game.world.Take();
    // 12345 ms of the first income tick have passed, so that much less is left.
    EXPECT_EQ(taken.MsToIncome, kIncomeTick - 12345);
    EXPECT_EQ(taken.Showing, GameWorld::Screen::Ressource);
}

// The income tick comes after the time it still had, each job after a fresh tick, and when
// they fall due together the income comes first.
TEST(GameWorldTest, ARestoredGameTicksOnFromWhereItWasLeft) {
    RulesGame left;
    left.Pass(20000);
    StartBothJobs(left);
    // Trace: 20000 ms plus this span make kIncomeTick - 3 * kJobTick in all, leaving exactly three
    // job ticks until the income.
    left.Pass(kIncomeTick - 20000 - kJobTick * 3);
    const SavedGame taken = left.world.Take();
    ASSERT_EQ(taken.MsToIncome, kJobTick * 3);

    RulesGame next;
    // next's own timers have moved on 777 ms; Restore must replace that state completely.
    next.Pass(777);
    next.world.Restore(taken);
    // Taking straight after restoring gives back the very saved game, so the round trip loses
    // nothing.
    EXPECT_EQ(next.world.Take(), taken);
    EXPECT_EQ(next.world.MinRess().Remaining(), kJobTick * 3);
    EXPECT_EQ(next.construction.MinBuild.Remaining(), kJobTick);
    EXPECT_EQ(next.resource.MinAnemon.Remaining(), kJobTick);
    const std::string stockBefore = next.ledger.Stock(2);
    const float fillBefore = next.construction.Progress.SCurrentWidth;
    // The third job tick falls due together with the income; stock 2 changes, and the fill has
    // grown by three build speeds.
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
    paused.world.TogglePause();
    const SavedGame atPause = paused.world.Take();
    EXPECT_TRUE(atPause.Paused);
    // An hour passes while paused and the saved state stays identical to the one taken at the
    // pause.
    paused.Pass(std::int64_t{3600} * 1000);
    EXPECT_EQ(paused.world.Take(), atPause);
    paused.world.TogglePause();
    EXPECT_FALSE(paused.world.Paused());
    // Comparing the whole saved state after every step checks that the resumed game keeps in phase
    // with the steady one, not only that it ends in the same place.
    for (int step = 0; step < 200; ++step) {
        paused.Pass(997);
        steady.Pass(997);
        ASSERT_EQ(paused.world.Take(), steady.world.Take()) << "step " << step;
    }
}

TEST(GameWorldTest, AGameAtX4PlaysInAMinuteWhatOneAtX1PlaysInFour) {
    RulesGame fast;
    RulesGame steady;
    fast.world.SetSpeed(4);
    StartBothJobs(fast);
    StartBothJobs(steady);
    fast.Pass(std::int64_t{60} * 1000);
    steady.Pass(std::int64_t{4} * 60 * 1000);
    SavedGame fastGame = fast.world.Take();
    EXPECT_EQ(fastGame.Speed, 4);
    // Speed is the only field expected to differ, so it is set to 1 before the whole states are
    // compared.
    fastGame.Speed = 1;
    EXPECT_EQ(fastGame, steady.world.Take());
}

// Taken up paused, the game stays where it stood however long the player waits; resumed,
// each timer has exactly the time it had left, counted at the kept speed.
TEST(GameWorldTest, ARestoredGameKeepsItsSpeedAndStandsStillUntilResumed) {
    RulesGame left;
    StartBothJobs(left);
    left.world.SetSpeed(2);
    left.Pass(5000);
    left.world.TogglePause();
    const SavedGame taken = left.world.Take();

    RulesGame next;
    next.world.Restore(taken);
    EXPECT_TRUE(next.world.Paused());
    EXPECT_EQ(next.world.Speed(), 2);
    const int msToIncome = next.world.MinRess().Remaining();
    next.Pass(std::int64_t{600} * 1000);
    EXPECT_EQ(next.world.Take(), taken);
    next.world.TogglePause();
    // At x2, half the remaining milliseconds of real time, less one, leaves the income still one
    // millisecond away.
    next.Pass(msToIncome / 2 - 1);
    EXPECT_EQ(next.ledger.Stock(0), taken.Stocks[0]);
    next.Pass(1);
    EXPECT_NE(next.ledger.Stock(0), taken.Stocks[0]);
}

// Restoring a default SavedGame clears the pause and sets the speed back to 1, whatever the game
// was set to before.
TEST(GameWorldTest, ARunningGameAtX1TakenUpOverAPausedOneRunsAtX1) {
    RulesGame next;
    next.world.SetSpeed(4);
    next.world.TogglePause();
    next.world.Restore(SavedGame{});
    EXPECT_FALSE(next.world.Paused());
    EXPECT_EQ(next.world.Speed(), 1);
}

}  // namespace
}  // namespace torvella
