// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "rules/ManualAlarm.h"

namespace torvella {
namespace {

using Rings = std::vector<std::int64_t>;

// The alarm the tests move by hand; each ring records the time it came at and runs `then`,
// where a test sets the alarm again.
class ManualAlarmTest : public ::testing::Test {
  protected:
    ManualAlarmTest() {
        alarm.OnRing([this] {
            rings.push_back(alarm.Now());
            if (then) {
                then();
            }
        });
    }

    ManualAlarm alarm;
    Rings rings;
    std::function<void()> then;
};

TEST_F(ManualAlarmTest, RingsOnceWhenDueAndNotOneMillisecondEarly) {
    alarm.Set(30000);
    alarm.Advance(29999);
    EXPECT_TRUE(rings.empty());
    alarm.Advance(1);
    EXPECT_EQ(rings, Rings{30000});
    alarm.Advance(60000);
    EXPECT_EQ(rings, Rings{30000}) << "a ring does not set the alarm again";
    EXPECT_EQ(alarm.Now(), 90000);
}

TEST_F(ManualAlarmTest, RingsAtTheMomentItWasDueWithinALongerSpan) {
    alarm.Advance(100);
    alarm.Set(250);
    alarm.Advance(1000);
    EXPECT_EQ(rings, Rings{350});
    EXPECT_EQ(alarm.Now(), 1100);
}

TEST_F(ManualAlarmTest, SettingAgainReplacesTheEarlierSettingAndSilencingStopsIt) {
    alarm.Set(200);
    alarm.Advance(150);
    alarm.Set(200);
    alarm.Advance(150);
    EXPECT_TRUE(rings.empty()) << "the first setting still rang";
    alarm.Advance(50);
    EXPECT_EQ(rings, Rings{350});

    alarm.Set(100);
    alarm.Silence();
    alarm.Advance(1000);
    EXPECT_EQ(rings, Rings{350});
}

// As the game's time does when several of its timers fall due in one span.
TEST_F(ManualAlarmTest, ARingThatSetsTheAlarmAgainRingsAgainWithinTheSameAdvance) {
    then = [this] { alarm.Set(200); };
    alarm.Set(200);
    alarm.Advance(1000);
    EXPECT_EQ(rings, (Rings{200, 400, 600, 800, 1000}));
}

TEST_F(ManualAlarmTest, ARingSetForNoTimeRingsAgainAtTheSameMoment) {
    then = [this] {
        if (rings.size() < 3) {
            alarm.Set(0);
        }
    };
    alarm.Set(0);
    alarm.Advance(0);
    EXPECT_EQ(rings, (Rings{0, 0, 0}));
}

TEST_F(ManualAlarmTest, ARingThatSilencesTheAlarmIsObeyed) {
    then = [this] {
        alarm.Set(100);
        alarm.Silence();
    };
    alarm.Set(100);
    alarm.Advance(1000);
    EXPECT_EQ(rings, Rings{100});
}

}  // namespace
}  // namespace torvella
