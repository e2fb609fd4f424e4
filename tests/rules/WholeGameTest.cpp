// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "rules/NumberText.h"
#include "tests/rules/RulesFixture.h"

namespace torvella {
namespace {

using WholeGameTest = RulesFixture;
using Texts = std::array<std::string, 4>;

// A whole game played through the handlers in the order the windows raise them: income
// ticks as often against the job ticks as their timers fire, six clown fish on the scarce
// resources, and the four buildings one after another.
TEST_F(WholeGameTest, FourConstructionsAndManyClownFishOrders) {
    static_assert(ConstructionCenter::kBuildTickMs == ResourceCenter::kOrderTickMs);
    constexpr int kJobTicksPerIncomeTick = Ledger::kIncomeTickMs / ConstructionCenter::kBuildTickMs;
    int buildTicks = 0;
    auto run = [&](int ticks) {
        for (int i = 0; i < ticks; ++i) {
            if (++buildTicks % kJobTicksPerIncomeTick == 0) {
                ledger.MinRess_Timer();
            }
            if (construction.MinBuildEnabled) {
                construction.MinBuild_Timer();
            }
            if (resource.MinAnemonEnabled) {
                resource.MinAnemon_Timer();
            }
        }
    };
    int orders = 0;
    int built = 0;
    while (built < 4) {
        if (orders < 6 && !resource.MinAnemonEnabled) {
            resource.Label1_Click(static_cast<std::int16_t>(2 + orders % 2));
            resource.ImgAnemon_Click();
            orders += resource.MinAnemonEnabled ? 1 : 0;
        }
        if (!construction.MinBuildEnabled) {
            construction.Form_Activate();
            Select(0);
            construction.EtiBuild_Click();
            built += construction.MinBuildEnabled ? 1 : 0;
        }
        run(50);
    }
    run(2000);
    EXPECT_TRUE(construction.ListBuild.Lines.empty());
    EXPECT_FALSE(construction.MinBuildEnabled);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_GE(NumberText::Read(ledger.Stock(i)), 0.0) << i;
    }
    const double coralIncome = NumberText::Read(ledger.Income(2));
    const double shellIncome = NumberText::Read(ledger.Income(3));
    EXPECT_EQ(orders, 6);
    EXPECT_EQ(coralIncome + shellIncome, 75 + 25 * orders);
}

}  // namespace
}  // namespace torvella
