// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rules/GameTimer.h"
#include "tests/windows/SaveFixture.h"

namespace torvella {
namespace {

using Fired = std::vector<std::string>;

// The game's clock on the program's alarm, moved by hand here: every due timer is an event of
// its own. Timers of a test's own on the game's clock, before a game is under way and its
// timers run, record each firing as "name@real time".
class GameClockDriverTest : public SaveFixture {
  protected:
    // The game's clock from its world. Timers added by a test hang on the same clock the game's
    // own timers use.
    GameClock& Clock() { return game.World().Clock(); }

    // The fixture owns each timer in timers, so a returned reference stays valid for the whole
    // test. Enabling comes after construction, so a timer can also start disabled.
    GameTimer& AddTimer(int intervalMs, bool enabled, std::function<void()> onTimer) {
        timers.push_back(std::make_unique<GameTimer>(Clock(), intervalMs, std::move(onTimer)));
        timers.back()->SetEnabled(enabled);
        return *timers.back();
    }
    GameTimer& Make(const std::string& name, int intervalMs, bool enabled = true) {
        return AddTimer(intervalMs, enabled, [this, name] { Record(name); });
    }
    void Record(const std::string& name) {
        // The time recorded is the fixture's clock, not game time.
        fired.push_back(name + "@" + std::to_string(clock.Now()));
    }
    // Counts the outermost events, which run the hook once the forms show them.
    void CountEvents() {
        runtime.SetAfterEvent([this] { ++events; });
    }

    Fired fired;
    int events = 0;
    std::vector<std::unique_ptr<GameTimer>> timers;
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
    // Counts the saves written before the pause, to show below that the pause adds exactly one.
    const int writes = game.Saver().Writes();
    runtime.Dispatch([this] { game.World().TogglePause(); });
    Advance(qint64{3600} * 1000);
    SavedGame paused = atPause;
    paused.Paused = true;
    EXPECT_EQ(game.Saver().Take(), paused);
    EXPECT_EQ(game.Saver().Writes(), writes + 1) << "the pause is saved, then nothing moves";

    runtime.Dispatch([this] { game.World().TogglePause(); });
    EXPECT_EQ(game.Saver().Take(), atPause);
    // Resuming keeps the time left to income. One ms short of atPause.MsToIncome nothing has
    // changed yet, and the next ms brings the income.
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
    // After the tick the saved time to income is a full kIncomeTick again, whatever the rate.
    EXPECT_EQ(game.Saver().Take().MsToIncome, kIncomeTick);
}

TEST_F(GameClockDriverTest, DueTimersFireAsEventsOfTheirOwnInDueOrderAndTiesInEnablingOrder) {
    // Traced: fast is due at 200, 400 and 600, and slow at 300 and 600. At the 600 tie, slow was
    // enabled first, so it fires first. Five firings make five outermost events.
    Make("slow", 300);
    Make("fast", 200);
    CountEvents();
    clock.Advance(600);
    EXPECT_EQ(fired, (Fired{"fast@200", "slow@300", "fast@400", "slow@600", "fast@600"}));
    EXPECT_EQ(events, 5);
}

TEST_F(GameClockDriverTest, ALongIntervalFiresNotOneMillisecondEarly) {
    Make("income", 30000);
    clock.Advance(29999);
    EXPECT_TRUE(fired.empty());
    clock.Advance(1);
    clock.Advance(30000);
    EXPECT_EQ(fired, (Fired{"income@30000", "income@60000"}));
}

TEST_F(GameClockDriverTest, TimersEnabledAgainOrLaterRunOnTheAlarm) {
    GameTimer& timer = Make("t", 200);
    // Traced: enabled at 0. At 150 it is disabled and enabled again, which restarts its period, so
    // it is next due at 350. Enabling it again at 300, while already on, restarts nothing. By 550
    // it has fired at 350 and 550.
    clock.Advance(150);
    timer.SetEnabled(false);
    timer.SetEnabled(true);
    clock.Advance(150);
    timer.SetEnabled(true);
    clock.Advance(250);
    EXPECT_EQ(fired, (Fired{"t@350", "t@550"}));

    timer.SetEnabled(false);
    // The clock stands at 1550 when idle is made. Enabled there, it first fires at 1750, one
    // period later.
    GameTimer& idle = Make("idle", 200, false);
    clock.Advance(1000);
    EXPECT_EQ(fired, (Fired{"t@350", "t@550"})) << "a disabled timer fired";
    idle.SetEnabled(true);
    clock.Advance(200);
    EXPECT_EQ(fired, (Fired{"t@350", "t@550", "idle@1750"}));
}

TEST_F(GameClockDriverTest, AHandlerThatDisablesItsOwnTimerIsObeyed) {
    GameTimer* once = nullptr;
    // once is assigned when AddTimer returns. The handler runs only at a firing, by which time the
    // pointer is set.
    once = &AddTimer(200, true, [&] {
        Record("once");
        once->SetEnabled(false);
    });
    clock.Advance(1000);
    EXPECT_EQ(fired, Fired{"once@200"});
}

TEST_F(GameClockDriverTest, AnEarlierFiringCanStopALaterOneDueAtTheSameTime) {
    GameTimer* later = nullptr;
    // Both timers fall due at 200. The stopper was enabled first, so it runs first and disables
    // later before later fires.
    AddTimer(200, true, [&] {
        Record("stopper");
        later->SetEnabled(false);
    });
    later = &Make("later", 200);
    clock.Advance(200);
    EXPECT_EQ(fired, (Fired{"stopper@200"}));
}

TEST_F(GameClockDriverTest, AHandlerThatReArmsAnotherTimerRestartsItsPeriod) {
    GameTimer& other = Make("other", 200);
    GameTimer* rearmer = nullptr;
    // Traced: at 150 the rearmer disables and re-enables other, moving other's next firing from
    // 200 to 350. It then disables itself, so within 400 the only firing is other@350.
    rearmer = &AddTimer(150, true, [&] {
        other.SetEnabled(false);
        other.SetEnabled(true);
        rearmer->SetEnabled(false);
    });
    clock.Advance(400);
    EXPECT_EQ(fired, Fired{"other@350"});
}

}  // namespace
}  // namespace torvella
