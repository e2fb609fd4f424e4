// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QString>
#include <cstdint>
#include <vector>

#include "monkey/Monkey.h"
#include "startup/FontStandIns.h"

namespace torvella {
namespace {

// A short run: a few seconds in the sanitizer build. bench_monkey plays a million events.
// TORVELLA_MONKEY_SEED and TORVELLA_MONKEY_EVENTS replay a failure that a run printed.
constexpr std::int64_t kShortRunEvents = 1500;
const std::vector<std::uint64_t> kSeeds = {1, 2, 3, 20261213};

std::vector<std::uint64_t> Seeds() {
    bool given = false;
    const std::uint64_t seed = qEnvironmentVariable("TORVELLA_MONKEY_SEED").toULongLong(&given);
    return given ? std::vector<std::uint64_t>{seed} : kSeeds;
}

std::int64_t Events() {
    bool given = false;
    const std::int64_t events = qEnvironmentVariable("TORVELLA_MONKEY_EVENTS").toLongLong(&given);
    return given ? events : kShortRunEvents;
}

TEST(MonkeyTest, RandomPlayKeepsTheEconomysAccountAndEndsOnlyByEnding) {
    QGuiApplication::setApplicationDisplayName(QStringLiteral("TORVELLA II"));
    FontStandIns::Install();
    Monkey::Totals reached;
    for (const std::uint64_t seed : Seeds()) {
        Monkey monkey(seed);
        EXPECT_EQ(monkey.Run(Events()), "");
        reached += monkey.GetTotals();
    }
    // A monkey that never gets to pay, or never comes back, checks nothing of the economy.
    EXPECT_GT(reached.games, 1);
    EXPECT_GT(reached.continued, 0);
    EXPECT_GT(reached.incomeTicks, 0);
    EXPECT_GT(reached.constructions, 0);
    EXPECT_GT(reached.orders, 0);
    EXPECT_GT(reached.pauses, 0);
    EXPECT_GT(reached.speedChanges, 0);
}

}  // namespace
}  // namespace torvella
