// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <cstdint>
#include <vector>

#include "startup/QtAlarm.h"

namespace torvella {
namespace {

// The program's alarm on the event loop. Each ring records when it came; the waits are long
// beside the settings so that a busy machine does not fail them.
class QtAlarmTest : public ::testing::Test {
  protected:
    QtAlarmTest() {
        alarm.OnRing([this] { rings.push_back(alarm.Now()); });
    }

    QtAlarm alarm;
    std::vector<std::int64_t> rings;
};

TEST_F(QtAlarmTest, RingsOnceAndNotBeforeItIsDue) {
    const std::int64_t set = alarm.Now();
    alarm.Set(40);
    QTest::qWait(300);
    ASSERT_EQ(rings.size(), 1U) << "a ring does not set the alarm again";
    // Now counts whole milliseconds, which may cut one off either end.
    EXPECT_GE(rings.front() - set, 39);
}

TEST_F(QtAlarmTest, SettingAgainReplacesTheEarlierSettingAndSilencingStopsIt) {
    const std::int64_t set = alarm.Now();
    alarm.Set(20);
    alarm.Set(120);
    QTest::qWait(400);
    ASSERT_EQ(rings.size(), 1U);
    EXPECT_GE(rings.front() - set, 119);

    alarm.Set(20);
    alarm.Silence();
    QTest::qWait(200);
    EXPECT_EQ(rings.size(), 1U);
}

TEST_F(QtAlarmTest, ARingMaySetTheAlarmAgain) {
    alarm.OnRing([this] {
        rings.push_back(alarm.Now());
        if (rings.size() < 3) {
            alarm.Set(0);
        }
    });
    alarm.Set(0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return rings.size() >= 3; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(rings.size(), 3U) << "the third ring set nothing";
}

}  // namespace
}  // namespace torvella
