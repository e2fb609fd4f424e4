// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "rules/Ledger.h"
#include "rules/RuntimeError.h"

namespace torvella {
namespace {

using Texts = std::array<std::string, 4>;

// Gathers the four stock texts so that one expectation can compare them all.
Texts StocksOf(const Ledger& ledger) {
    return {ledger.Stock(0), ledger.Stock(1), ledger.Stock(2), ledger.Stock(3)};
}

// The income steps stay 0 until Form_Load sets them.
TEST(LedgerTest, StartsWithTheStartStocksAndNoIncomeSteps) {
    Ledger ledger;
    EXPECT_EQ(StocksOf(ledger), (Texts{"100", "200", "100", "50"}));
    EXPECT_FALSE(ledger.IncomesExist());
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(ledger.RessStep(i), 0);
    }
}

TEST(LedgerTest, LoadingTheBarSetsEveryIncomeStepTo25) {
    Ledger ledger;
    ledger.Form_Load();
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(ledger.RessStep(i), 25);
    }
    // After the load LoopIndex is left at 4, the number of resources.
    EXPECT_EQ(ledger.LoopIndex(), 4);
    EXPECT_FALSE(ledger.IncomesExist());
}

TEST(LedgerTest, FirstTickBringsTheIncomesIntoBeingOnceAndAddsThem) {
    Ledger ledger;
    int created = 0;
    ledger.SetIncomesCreatedHook([&] { ++created; });
    ledger.Form_Load();

    // The first tick creates the incomes, fires the hook once and adds them: 100 + 50, 200 + 50,
    // 100 + 50 and 50 + 25.
    ledger.MinRess_Timer();
    EXPECT_EQ(created, 1);
    EXPECT_EQ(StocksOf(ledger), (Texts{"150", "250", "150", "75"}));
    EXPECT_EQ(ledger.Income(3), "25");
    EXPECT_EQ(ledger.LoopIndex(), 4);

    // A second tick adds the incomes again without creating them again.
    ledger.MinRess_Timer();
    EXPECT_EQ(created, 1);
    EXPECT_EQ(StocksOf(ledger), (Texts{"200", "300", "200", "100"}));
}

TEST(LedgerTest, HookRunsAfterTheIncomesExistSoItMayReadThem) {
    Ledger ledger;
    std::string seen;
    // The hook reads the incomes, so it has to run after they exist.
    ledger.SetIncomesCreatedHook([&] { seen = ledger.Income(0) + "," + ledger.Income(3); });
    // Reading an income with no tick first creates the incomes, and the hook then sees "50,25".
    EXPECT_EQ(ledger.Income(2), "50");
    EXPECT_EQ(seen, "50,25");
}

TEST(LedgerTest, TickAddsEachIncomeExactlyToItsOwnStock) {
    Ledger ledger;
    ledger.Form_Load();
    ledger.Income(2) = "75";
    // Trace: -20 + 50 = 30, the text "junk" counts as 0 so stock 3 becomes 25, and stock 2 becomes
    // 100 + 75 = 175.
    ledger.Stock(0) = "-20";
    ledger.Stock(3) = "junk";
    ledger.MinRess_Timer();
    EXPECT_EQ(StocksOf(ledger), (Texts{"30", "250", "175", "25"}));
}

TEST(LedgerTest, StocksGrowPastAnyLimitAsPlainDigits) {
    Ledger ledger;
    // The sum 1000000000000000 is larger than a 32-bit int can hold, yet the text keeps every
    // digit.
    ledger.Stock(1) = "999999999999990";
    ledger.Income(1) = "10";
    ledger.MinRess_Timer();
    EXPECT_EQ(ledger.Stock(1), "1000000000000000");
}

TEST(LedgerTest, IndexOutsideTheFourResourcesIsARunTimeError) {
    Ledger ledger;
    // Index 4 is one past the last resource, and each accessor throws RuntimeError for it.
    EXPECT_THROW(ledger.Stock(4), RuntimeError);
    EXPECT_THROW(ledger.Income(4), RuntimeError);
    EXPECT_THROW(static_cast<void>(ledger.RessStep(4)), RuntimeError);
}

}  // namespace
}  // namespace torvella
