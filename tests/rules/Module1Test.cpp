// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "rules/GameEvents.h"
#include "rules/Ledger.h"
#include "rules/Module1.h"
#include "tests/CaseName.h"

namespace torvella {
namespace {

using Texts = std::array<std::string, 4>;
using Colours = std::array<Module1::Colour, 4>;
using Price = std::array<std::int16_t, 4>;
// W and R stand for Module1::kCovered and Module1::kShort, so each expected four-colour array fits
// on one line of a case.
constexpr Module1::Colour W = Module1::kCovered;
constexpr Module1::Colour R = Module1::kShort;

// Google Test builds a new fixture for every test, so each test starts from a fresh ledger and a
// Module1 that has shown nothing yet.
class Module1Test : public ::testing::Test {
  protected:
    // Stocks are held as text, so cases can also set values such as "-50" or "32767" directly,
    // without going through income ticks.
    void SetStocks(const Texts& stocks) {
        for (std::size_t i = 0; i < 4; ++i) {
            ledger.Stock(i) = stocks[i];
        }
    }
    // Passes the four parts of the price in order, with part 0 first, so index i of a Price is
    // judged against Stock(i).
    void Show(const Price& p) { module1.ShowCost(p[0], p[1], p[2], p[3]); }
    // Reads the four stocks back so that a test can check that showing a price never changes them.
    Texts Stocks() const {
        return {ledger.Stock(0), ledger.Stock(1), ledger.Stock(2), ledger.Stock(3)};
    }

    // Members are initialised in declaration order, so ledger and events already exist when
    // module1 is built from them; moving module1 above them would hand it unconstructed objects.
    Ledger ledger;
    GameEvents events{[] { return 0; }};
    Module1 module1{ledger, events};
};

// The initial label texts are checked exactly, even though the panel is hidden and CostOk is
// kFalse before any ShowCost.
TEST_F(Module1Test, BeforeAnyDisplayNothingIsAffordableAndThePanelIsHidden) {
    EXPECT_EQ(module1.CostOk, Module1::kFalse);
    EXPECT_FALSE(module1.FCostVisible);
    EXPECT_EQ(module1.EtiCost, (Texts{"1000", "2000", "1000", "500"}));
    EXPECT_EQ(module1.EtiCostColour, (Colours{W, W, W, W}));
}

// One display scenario: what names the generated test; stocks are written first; price is then
// shown; the remaining fields are the expected panel visibility, label texts, colours and CostOk.
struct ShowCase {
    const char* what;
    Texts stocks;
    Price price;
    bool panel;
    Texts texts;
    Colours colours;
    std::int16_t costOk;
};

class Module1ShowCostTest : public Module1Test, public ::testing::WithParamInterface<ShowCase> {};

// The last check holds in every case: showing a price only judges the stocks and never charges
// them.
TEST_P(Module1ShowCostTest, JudgesEveryPartAgainstItsStock) {
    const ShowCase& c = GetParam();
    SetStocks(c.stocks);
    Show(c.price);
    EXPECT_EQ(module1.FCostVisible, c.panel);
    EXPECT_EQ(module1.EtiCost, c.texts);
    EXPECT_EQ(module1.EtiCostColour, c.colours);
    EXPECT_EQ(module1.CostOk, c.costOk);
    EXPECT_EQ(Stocks(), c.stocks);
}

// Each part is covered when its stock is at least its price, for example 100 against 100 is W and
// 100 against 500 is R. CostOk is kTrue only when all four parts are covered. The panel shows
// whenever any part is non-zero, including -1, and hides when all parts are zero, even while a
// negative stock is judged short.
INSTANTIATE_TEST_SUITE_P(Prices, Module1ShowCostTest,
                         ::testing::Values(ShowCase{"barrack at the start",
                                                    {"100", "200", "100", "50"},
                                                    {100, 100, 500, 250},
                                                    true,
                                                    {"100", "100", "500", "250"},
                                                    {W, W, R, R},
                                                    Module1::kFalse},
                                           ShowCase{"a part equal to its stock is covered",
                                                    {"100", "100", "500", "250"},
                                                    {100, 100, 500, 250},
                                                    true,
                                                    {"100", "100", "500", "250"},
                                                    {W, W, W, W},
                                                    Module1::kTrue},
                                           ShowCase{"zero price hides the panel",
                                                    {"0", "5", "0", "0"},
                                                    {0, 0, 0, 0},
                                                    false,
                                                    {"0", "0", "0", "0"},
                                                    {W, W, W, W},
                                                    Module1::kTrue},
                                           ShowCase{"some zero parts still show the panel",
                                                    {"10", "10", "10", "10"},
                                                    {0, 50, 0, 5},
                                                    true,
                                                    {"0", "50", "0", "5"},
                                                    {W, R, W, W},
                                                    Module1::kFalse},
                                           ShowCase{"short in part 0 only",
                                                    {"49", "500", "500", "500"},
                                                    {50, 100, 0, 0},
                                                    true,
                                                    {"50", "100", "0", "0"},
                                                    {R, W, W, W},
                                                    Module1::kFalse},
                                           ShowCase{"a negative part counts as a price",
                                                    {"0", "0", "0", "0"},
                                                    {0, 0, 0, -1},
                                                    true,
                                                    {"0", "0", "0", "-1"},
                                                    {W, W, W, W},
                                                    Module1::kTrue},
                                           ShowCase{"a negative stock is short even of nothing",
                                                    {"-50", "0", "0", "0"},
                                                    {0, 0, 0, 0},
                                                    false,
                                                    {"0", "0", "0", "0"},
                                                    {R, W, W, W},
                                                    Module1::kFalse},
                                           ShowCase{"sixteen-bit extremes",
                                                    {"32767", "0", "0", "0"},
                                                    {32767, -32768, 0, 0},
                                                    true,
                                                    {"32767", "-32768", "0", "0"},
                                                    {W, W, W, W},
                                                    Module1::kTrue}),
                         tests::CaseName());

// The second display judges from scratch. 50, 100, 0 and 0 against 100, 200, 100 and 50 are all
// covered, so the reds left by 500 and 250 in the first display do not linger.
TEST_F(Module1Test, SecondDisplayReplacesTheFirstCompletely) {
    SetStocks({"100", "200", "100", "50"});
    Show({100, 100, 500, 250});
    Show({50, 100, 0, 0});
    EXPECT_EQ(module1.EtiCost, (Texts{"50", "100", "0", "0"}));
    EXPECT_EQ(module1.EtiCostColour, (Colours{W, W, W, W}));
    EXPECT_EQ(module1.CostOk, Module1::kTrue);
}

// PayCost charges the price on display: 150-100=50, 250-100=150, 600-500=100 and 300-250=50. It
// then leaves a zero panel, which is hidden, all covered and judged kTrue.
TEST_F(Module1Test, PaymentSubtractsThePriceOnDisplayAndClearsThePanel) {
    SetStocks({"150", "250", "600", "300"});
    Show({100, 100, 500, 250});
    module1.PayCost();
    EXPECT_EQ(Stocks(), (Texts{"50", "150", "100", "50"}));
    EXPECT_FALSE(module1.FCostVisible);
    EXPECT_EQ(module1.EtiCost, (Texts{"0", "0", "0", "0"}));
    EXPECT_EQ(module1.EtiCostColour, (Colours{W, W, W, W}));
    EXPECT_EQ(module1.CostOk, Module1::kTrue);
}

// Colours and verdict are fixed when the price is shown, and income ticks do not re-judge them. In
// the second half, one tick after Form_Load adds 50, 50, 50 and 25, and paying 50, 100, 0 and 0
// then gives 100, 150, 150 and 75.
TEST_F(Module1Test, IncomeBetweenDisplayAndPaymentChangesNeitherColoursNorVerdict) {
    SetStocks({"100", "200", "100", "50"});
    Show({100, 100, 500, 250});
    ledger.Form_Load();
    for (int tick = 0; tick < 20; ++tick) {
        ledger.MinRess_Timer();
    }
    EXPECT_EQ(module1.EtiCostColour, (Colours{W, W, R, R}));
    EXPECT_EQ(module1.CostOk, Module1::kFalse);

    SetStocks({"100", "200", "100", "50"});
    Show({50, 100, 0, 0});
    ledger.MinRess_Timer();
    module1.PayCost();
    EXPECT_EQ(Stocks(), (Texts{"100", "150", "150", "75"}));
}

// The first payment leaves a zero price on display, so the second subtracts zeros: 100-50=50 and
// 200-100=100 stay as they are.
TEST_F(Module1Test, SecondPaymentInARowChargesNothing) {
    SetStocks({"100", "200", "100", "50"});
    Show({50, 100, 0, 0});
    module1.PayCost();
    module1.PayCost();
    EXPECT_EQ(Stocks(), (Texts{"50", "100", "100", "50"}));
}

// PayCost charges even when the price is short, so 10-50 leaves "-40". The zero price then on
// display is judged against -40, which is short, so part 0 stays R and CostOk is kFalse.
TEST_F(Module1Test, PaymentWhileShortLeavesANegativeStockThatStaysRed) {
    SetStocks({"10", "0", "0", "0"});
    Show({50, 0, 0, 0});
    module1.PayCost();
    EXPECT_EQ(ledger.Stock(0), "-40");
    EXPECT_EQ(module1.EtiCostColour[0], R);
    EXPECT_EQ(module1.CostOk, Module1::kFalse);
}

}  // namespace
}  // namespace torvella
