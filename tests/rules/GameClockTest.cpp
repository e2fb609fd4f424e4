// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/GameClock.h"
#include "rules/GameTimer.h"
#include "tests/CaseName.h"

namespace torvella {
namespace {

using Fired = std::vector<std::string>;

// Timers on a clock of their own, each firing recorded with the real and the game time it
// came at: "income@30000/30000".
class GameClockTest : public ::testing::Test {
  protected:
    static constexpr int kIncome = 30000;
    static constexpr int kJob = 200;

    GameTimer& Make(const std::string& name, int intervalMs, bool enabled = true) {
        timers_.push_back(std::make_unique<GameTimer>(clock, intervalMs, [this, name] {
            fired.push_back(name + "@" + std::to_string(realNow) + "/" +
                            std::to_string(clock.Now()));
        }));
        timers_.back()->SetEnabled(enabled);
        return *timers_.back();
    }

    // Moves real time on as the program's event loop does: to each next due time, then one
    // event for each timer due.
    void Pass(std::int64_t realMs) {
        const std::int64_t until = realNow + realMs;
        for (auto next = clock.RealMsToNextDue(); next && realNow + *next <= until;
             next = clock.RealMsToNextDue()) {
            realNow += *next;
            ASSERT_TRUE(clock.FireDue()) << "nothing due when the clock said so";
        }
        realNow = until;
    }

    std::int64_t realNow = 0;
    GameClock clock{[this] { return realNow; }};
    Fired fired;

  private:
    std::vector<std::unique_ptr<GameTimer>> timers_;
};

TEST_F(GameClockTest, DueTimersFireOneAtATimeInDueOrderAndTiesInEnablingOrder) {
    Make("slow", 300);
    Make("fast", kJob);
    Pass(600);
    EXPECT_EQ(fired, (Fired{"fast@200/200", "slow@300/300", "fast@400/400", "slow@600/600",
                            "fast@600/600"}));
}

// A busy machine runs a timer's event late: what its handler tells happened when the timer
// fell due, and the present goes on being the present.
TEST_F(GameClockTest, AHandlerRunLateHappensWhenItsTimerFellDue) {
    std::vector<std::int64_t> happened;
    GameTimer tick(clock, kIncome, [&] { happened.push_back(clock.HappeningAt()); });
    tick.SetEnabled(true);
    realNow = kIncome + 37;
    ASSERT_TRUE(clock.FireDue());
    realNow = std::int64_t{2} * kIncome + 5;
    ASSERT_TRUE(clock.FireDue());
    EXPECT_EQ(happened, (std::vector<std::int64_t>{kIncome, std::int64_t{2} * kIncome}));
    EXPECT_EQ(clock.HappeningAt(), std::int64_t{2} * kIncome + 5);
}

TEST_F(GameClockTest, EnablingStartsAFreshPeriodAndEnablingAgainChangesNothing) {
    GameTimer& timer = Make("t", kJob);
    Pass(150);
    timer.SetEnabled(false);
    EXPECT_EQ(timer.Remaining(), -1);
    timer.SetEnabled(true);
    Pass(150);
    timer.SetEnabled(true);
    Pass(250);
    EXPECT_EQ(fired, (Fired{"t@350/350", "t@550/550"}));
}

TEST_F(GameClockTest, AnEarlierFiringCanStopALaterOneDueAtTheSameMoment) {
    GameTimer* later = nullptr;
    GameTimer stopper(clock, kJob, [&] { later->SetEnabled(false); });
    stopper.SetEnabled(true);
    later = &Make("later", kJob);
    Pass(1000);
    EXPECT_TRUE(fired.empty());
}

TEST_F(GameClockTest, NothingIsDueWhileNoTimerRuns) {
    Make("t", kJob, false);
    EXPECT_EQ(clock.RealMsToNextDue(), std::nullopt);
    EXPECT_FALSE(clock.FireDue());
}

// Where a pause falls: each running timer must keep its time left to the millisecond,
// however long the pause.
struct PauseCase {
    std::string what;
    bool construction;
    bool order;
    // Real milliseconds of play before the pause; the jobs start at 10000.
    std::int64_t pauseAt;
};

class GameClockPauseTest : public GameClockTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(GameClockPauseTest, EveryTimerKeepsExactlyItsTimeLeft) {
    const PauseCase& c = GetParam();
    std::map<std::string, GameTimer*> running = {{"income", &Make("income", kIncome)}};
    Pass(10000);
    if (c.construction) {
        running["build"] = &Make("build", kJob);
    }
    if (c.order) {
        running["order"] = &Make("order", kJob);
    }
    Pass(c.pauseAt - 10000);
    std::map<std::string, int> left;
    for (const auto& [name, timer] : running) {
        left[name] = timer->Remaining();
    }

    const std::int64_t gameAtPause = clock.Now();
    clock.Pause();
    fired.clear();
    Pass(std::int64_t{3} * 3600 * 1000);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(clock.Now(), gameAtPause);
    EXPECT_EQ(clock.RealMsToNextDue(), std::nullopt);
    EXPECT_FALSE(clock.FireDue());
    clock.Resume();

    // Each comes exactly when its time left is up, neither a millisecond early nor late.
    const std::int64_t resumedAt = realNow;
    Pass(kIncome);
    for (const auto& [name, ms] : left) {
        const std::string due =
            name + "@" + std::to_string(resumedAt + ms) + "/" + std::to_string(gameAtPause + ms);
        const std::string prefix = name + "@";
        const auto first =
            std::find_if(fired.begin(), fired.end(),
                         [&prefix](const std::string& f) { return f.starts_with(prefix); });
        ASSERT_NE(first, fired.end()) << name;
        EXPECT_EQ(*first, due) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    WhereThePauseFalls, GameClockPauseTest,
    ::testing::Values(PauseCase{"the first millisecond of an income tick", false, false, 1},
                      PauseCase{"the middle of an income tick", false, false, 15000},
                      PauseCase{"the last millisecond of an income tick", false, false, 29999},
                      PauseCase{"the first millisecond of a construction tick", true, false, 10001},
                      PauseCase{"the middle of an order tick", false, true, 12345},
                      PauseCase{"the last millisecond of both jobs ticks", true, true, 10199},
                      PauseCase{"the moment every timer has fired", true, true, 30000}),
    tests::CaseName());

TEST_F(GameClockTest, AThousandPausesAndResumesLoseAndGainNoMillisecond) {
    Make("income", kIncome);
    Make("build", kJob);
    for (int i = 0; i < 1000; ++i) {
        Pass(7);
        clock.Pause();
        Pass(1 + i % 13);
        clock.Resume();
    }
    // 7000 ms of play, and a tick at every 200 of them, whatever the pauses in between.
    EXPECT_EQ(clock.Now(), 7000);
    std::vector<std::string> gameTimes;
    std::vector<std::string> expected;
    for (const std::string& f : fired) {
        gameTimes.push_back(f.substr(f.find('/') + 1));
    }
    for (int tick = 1; tick <= 35; ++tick) {
        expected.push_back(std::to_string(tick * kJob));
    }
    EXPECT_EQ(gameTimes, expected);
}

// Every interval is shortened alike, so every ratio of the economy stays as at x1.
struct RateCase {
    std::string what;
    int rate;
    Fired firstEvents;
};

class GameClockRateTest : public GameClockTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(GameClockRateTest, DividesEveryIntervalAlike) {
    clock.SetRate(GetParam().rate);
    Make("income", kIncome);
    Make("build", kJob);
    Pass(kIncome / GetParam().rate);
    const std::size_t builds = std::count_if(
        fired.begin(), fired.end(), [](const std::string& f) { return f.starts_with("build@"); });
    EXPECT_EQ(builds, static_cast<std::size_t>(kIncome / kJob));
    EXPECT_EQ(fired.back(), GetParam().firstEvents.back());
    EXPECT_EQ(fired.front(), GetParam().firstEvents.front());
}

INSTANTIATE_TEST_SUITE_P(
    Rates, GameClockRateTest,
    ::testing::Values(RateCase{"x1", 1, {"build@200/200", "build@30000/30000"}},
                      RateCase{"x2", 2, {"build@100/200", "build@15000/30000"}},
                      RateCase{"x4", 4, {"build@50/200", "build@7500/30000"}}),
    tests::CaseName());

TEST_F(GameClockTest, ANewRateKeepsTheGameTimeLeftOfEveryTimer) {
    GameTimer& income = Make("income", kIncome);
    Pass(10001);
    clock.SetRate(4);
    EXPECT_EQ(income.Remaining(), 19999);
    // 19999 game ms are 4999.75 real ms at x4: the tick comes in the real millisecond that
    // holds its game time, never before it.
    Pass(4999);
    EXPECT_TRUE(fired.empty());
    Pass(1);
    EXPECT_EQ(fired, Fired{"income@15001/30001"});
    EXPECT_EQ(income.Remaining(), kIncome - 1) << "the late game millisecond is not carried on";
    clock.SetRate(1);
    Pass(kIncome - 1);
    EXPECT_EQ(fired.back(), "income@45000/60000");
}

TEST_F(GameClockTest, RefusesARateThatIsNotX1X2OrX4) {
    for (int rate : {0, -1, 3, 8}) {
        EXPECT_THROW(clock.SetRate(rate), std::invalid_argument) << rate;
    }
    EXPECT_EQ(clock.Rate(), 1);
}

}  // namespace
}  // namespace torvella
