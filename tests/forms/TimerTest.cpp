// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Timer.h"
#include "tests/forms/FormsFixture.h"

namespace torvella::forms {
namespace {

// Timers on the manual clock; each firing records the clock's time under the timer's name.
class TimerTest : public FormsFixture {
  protected:
    // Each test has a shown form, and its `binds` count is read to see how many events the timers
    // caused.
    TimerTest() : form(ShownForm("F", QRect(0, 0, kStageWidth, kStageHeight))) {}

    // The name is captured by value, so the handler does not depend on the caller's string after
    // `Make` returns.
    Timer& Make(const std::string& name, int intervalMs, bool enabled) {
        return AddTimer(intervalMs, enabled, [this, name] {
            fired.push_back(name + "@" + std::to_string(clock.Now()));
        });
    }

    RecordingForm& form;
    std::vector<std::string> fired;
};

using Fired = std::vector<std::string>;

// A 200 ms timer over 1000 ms fires at each multiple, five times. `form.binds` rises by one per
// firing.
TEST_F(TimerTest, FiresEveryIntervalAsASeparateEvent) {
    Make("tick", 200, true);
    const int binds = form.binds;
    clock.Advance(1000);
    EXPECT_EQ(fired, (Fired{"tick@200", "tick@400", "tick@600", "tick@800", "tick@1000"}));
    EXPECT_EQ(form.binds - binds, 5);
}

// At 29999 ms nothing has fired. The last millisecond brings the firing at 30000, and the next
// period ends at 60000.
TEST_F(TimerTest, ALongIntervalFiresNotOneMillisecondEarly) {
    Make("income", 30000, true);
    clock.Advance(29999);
    EXPECT_TRUE(fired.empty());
    clock.Advance(1);
    clock.Advance(30000);
    EXPECT_EQ(fired, (Fired{"income@30000", "income@60000"}));
}

// At 600 both timers are due, and "slow" goes first because it was armed first.
TEST_F(TimerTest, TwoTimersFireInDueOrderAndTiesInArmingOrder) {
    Make("slow", 300, true);
    Make("fast", 200, true);
    clock.Advance(600);
    EXPECT_EQ(fired, (Fired{"fast@200", "slow@300", "fast@400", "slow@600", "fast@600"}));
}

// Disabling and re-enabling at 150 restarts the period, so the timer is next due at 350. Enabling
// at 300 while already enabled leaves that schedule, so the next firing is 550, inside the 550 ms
// advanced in all.
TEST_F(TimerTest, ReEnablingStartsAFreshPeriodAndEnablingAgainChangesNothing) {
    Timer& timer = Make("t", 200, true);
    clock.Advance(150);
    timer.SetEnabled(false);
    timer.SetEnabled(true);
    clock.Advance(150);
    timer.SetEnabled(true);
    clock.Advance(250);
    EXPECT_EQ(fired, (Fired{"t@350", "t@550"}));
}

TEST_F(TimerTest, ADisabledTimerDoesNotFire) {
    Timer& timer = Make("t", 200, false);
    clock.Advance(1000);
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 200);
}

// The handler disables its own timer on its first firing, so no later firing follows.
TEST_F(TimerTest, AHandlerThatDisablesItsOwnTimerIsObeyed) {
    Timer* once = nullptr;
    once = &AddTimer(200, true, [&] {
        fired.push_back("once@" + std::to_string(clock.Now()));
        once->SetEnabled(false);
    });
    clock.Advance(1000);
    EXPECT_EQ(fired, Fired{"once@200"});
}

// Both timers are due at 200. The stopper was armed first, runs first and disables "later" before
// its turn.
TEST_F(TimerTest, AnEarlierFiringCanStopALaterOneDueAtTheSameTime) {
    Timer* later = nullptr;
    AddTimer(200, true, [&] {
        fired.push_back("stopper@" + std::to_string(clock.Now()));
        later->SetEnabled(false);
    });
    later = &Make("later", 200, true);
    clock.Advance(200);
    EXPECT_EQ(fired, (Fired{"stopper@200"}));
}

// The re-armer fires at 150 and restarts "other", so "other" is next due at 350, not 200. It then
// disables itself, so the next "other" would be at 550, past the 400 ms advanced.
TEST_F(TimerTest, AHandlerThatReArmsAnotherTimerRestartsItsPeriod) {
    Timer& other = Make("other", 200, true);
    Timer* rearmer = nullptr;
    rearmer = &AddTimer(150, true, [&] {
        other.SetEnabled(false);
        other.SetEnabled(true);
        rearmer->SetEnabled(false);
    });
    clock.Advance(400);
    EXPECT_EQ(fired, Fired{"other@350"});
}

// An interval of 0 does not fire at all, even over 1000 ms.
TEST_F(TimerTest, AZeroIntervalNeverFires) {
    Make("t", 0, true);
    clock.Advance(1000);
    EXPECT_TRUE(fired.empty());
}

}  // namespace
}  // namespace torvella::forms
