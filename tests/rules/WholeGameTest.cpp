// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "rules/NumberText.h"
#include "tests/rules/RulesFixture.h"

namespace torvella {
namespace {

using WholeGameTest = RulesFixture;

// A whole game played through the clicks alone, the game's own clock raising the income
// ticks and both jobs' ticks: six clown fish on the scarce resources, and the four buildings
// one after another, each as soon as the stocks allow.
TEST_F(WholeGameTest, FourConstructionsAndManyClownFishOrders) {
    int orders = 0;
    int built = 0;
    int seconds = 0;
    while (built < 4 && seconds < 3600) {
        if (orders < 6 && !resource.MinAnemon.Enabled()) {
            resource.Label1_Click(static_cast<std::int16_t>(2 + orders % 2));
            resource.ImgAnemon_Click();
            orders += resource.MinAnemon.Enabled() ? 1 : 0;
        }
        if (!construction.MinBuild.Enabled()) {
            construction.Form_Activate();
            Select(0);
            construction.EtiBuild_Click();
            built += construction.MinBuild.Enabled() ? 1 : 0;
        }
        Pass(1000);
        ++seconds;
    }
    Pass(std::int64_t{400} * 1000);
    EXPECT_EQ(built, 4);
    EXPECT_TRUE(construction.ListBuild.Lines.empty());
    EXPECT_FALSE(construction.MinBuild.Enabled());
    EXPECT_FALSE(resource.MinAnemon.Enabled());
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_GE(NumberText::Read(ledger.Stock(i)), 0.0) << i;
    }
    const double coralIncome = NumberText::Read(ledger.Income(2));
    const double shellIncome = NumberText::Read(ledger.Income(3));
    EXPECT_EQ(orders, 6);
    EXPECT_EQ(coralIncome + shellIncome, 75 + 25 * orders);
    EXPECT_TRUE(messageBox.shown.empty());
}

}  // namespace
}  // namespace torvella
