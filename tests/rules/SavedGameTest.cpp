// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "rules/EconomyHistory.h"
#include "rules/NumberText.h"
#include "rules/SavedGame.h"
#include "tests/CaseName.h"

namespace torvella {
namespace {

// Each case takes a game that has no fault, spoils it in one way, and names a piece of text that
// the fault it then reports must contain.
struct FaultCase {
    std::string what;
    std::function<void(SavedGame&)> spoil;
    std::string reason;  // a part of the reason the player reads
};

// A translation may put the values in another order; a value that holds a placeholder, as a
// stock text from the file may, is never filled again.
TEST(SavedGameFaultWordsTest, TakeTheirValuesInOnePassInAnyOrder) {
    // Substitution makes one pass over the pattern, so the "%1%2" that %2 brings in stays literal
    // and is not read as two more placeholders.
    const SavedGameFault fault("stock %1 \"%2\" is no figure", {"0", "%1%2"});
    EXPECT_EQ(fault.Text(), "stock 0 \"%1%2\" is no figure");
    // The values follow the placeholders wherever the new pattern puts them: here %2 comes first
    // and %1 comes second.
    EXPECT_EQ(fault.Fill("\"%2\" (%1)"), "\"%1%2\" (0)");
    // %3 has no value, and the percent sign in "100%" has no digit after it, so both are left
    // exactly as written.
    EXPECT_EQ(fault.Fill("%3 at 100%"), "%3 at 100%");
}

// A history that completed a building of the kind.
EconomyHistory Completed(std::int32_t kind) {
    // One Built mark for the kind at 100 ms, with the history's time at 200 ms; the tests use it
    // to set a completed building against the list and the job.
    return EconomyHistory::FromParts(
        {}, {{.at = 100, .kind = EconomyHistory::MarkKind::Built, .subject = kind}}, {}, true, 200);
}

class SavedGameFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SavedGameFaultTest, RefusesWhatPlayCannotHaveMadeAndSaysWhy) {
    // The baseline has construction kind 3 at fill 1015, kinds 1, 2 and 5 still on the list, and
    // an order for resource 2 at fill 615, all inside the ranges checked below.
    SavedGame game;
    game.Construction = SavedGame::ConstructionJob{3, 1015.0F};
    game.Buildings = {1, 2, 5};
    game.Order = SavedGame::ClownFishOrder{2, 615.0F};
    // The baseline must pass first, so any fault found after spoil comes from the spoiled field
    // alone.
    ASSERT_EQ(game.Fault(), std::nullopt);
    GetParam().spoil(game);
    const auto fault = game.Fault();
    ASSERT_TRUE(fault.has_value());
    // The reason only has to appear somewhere in the text; the full text is printed when it does
    // not.
    EXPECT_NE(fault->Text().find(GetParam().reason), std::string::npos) << fault->Text();
}

INSTANTIATE_TEST_SUITE_P(
    Checks, SavedGameFaultTest,
    ::testing::Values(
        FaultCase{"a stock that is no number", [](SavedGame& g) { g.Stocks[1] = "abc"; },
                  "stock 1 \"abc\""},
        FaultCase{"an empty stock", [](SavedGame& g) { g.Stocks[0] = ""; }, "stock 0"},
        FaultCase{"a stock with a fraction", [](SavedGame& g) { g.Stocks[2] = "1.5"; }, "stock 2"},
        FaultCase{"a stock with an exponent", [](SavedGame& g) { g.Stocks[2] = "1e3"; }, "stock 2"},
        FaultCase{"a stock with a blank", [](SavedGame& g) { g.Stocks[3] = " 50"; }, "stock 3"},
        FaultCase{"a stock with a leading zero", [](SavedGame& g) { g.Stocks[3] = "050"; },
                  "stock 3"},
        FaultCase{"minus zero", [](SavedGame& g) { g.Stocks[0] = "-0"; }, "stock 0"},
        FaultCase{"a stock the rules write otherwise past the exact doubles",
                  [](SavedGame& g) { g.Stocks[0] = "9007199254740993"; }, "stock 0"},
        FaultCase{"a stock past the largest double",
                  [](SavedGame& g) { g.Stocks[0] = "1" + std::string(309, '0'); }, "stock 0"},
        FaultCase{"a negative income one past the largest double",
                  [](SavedGame& g) {
                      // The largest double, in the text NumberText writes for it.
                      const std::string largest =
                          NumberText::Write(std::numeric_limits<double>::max());
                      // The text's last character becomes '9' and a minus sign goes in front,
                      // giving the negative figure the case means to lie past the range.
                      g.Incomes[1] = '-' + largest.substr(0, largest.size() - 1) + '9';
                  },
                  "income 1"},
        FaultCase{"a stock of a thousand digits",
                  [](SavedGame& g) { g.Stocks[0] = std::string(1000, '9'); }, "stock 0"},
        FaultCase{"an income that is no number", [](SavedGame& g) { g.Incomes[3] = "x"; },
                  "income 3"},
        FaultCase{"a building kind below the catalogue", [](SavedGame& g) { g.Buildings = {0}; },
                  "building kind 0"},
        FaultCase{"a building kind past the catalogue",
                  [](SavedGame& g) {
                      // Kind 0 and kind 8 are both refused, and kind 7 is accepted below, so
                      // building kinds run from 1 to 7.
                      g.Buildings = {1, 8};
                  },
                  "building kind 8"},
        FaultCase{"a building twice",
                  [](SavedGame& g) {
                      // A kind may appear only once on the list, wherever the repeat falls.
                      g.Buildings = {1, 5, 1};
                  },
                  "kind 1 is on the list twice"},
        FaultCase{"a construction of no kind", [](SavedGame& g) { g.Construction->Kind = 9; },
                  "construction's kind 9"},
        FaultCase{"a construction of kind 0", [](SavedGame& g) { g.Construction->Kind = 0; },
                  "construction's kind 0"},
        FaultCase{"a construction of a negative kind",
                  [](SavedGame& g) { g.Construction->Kind = -7; }, "construction's kind -7"},
        FaultCase{"a construction of a building still on the list",
                  [](SavedGame& g) { g.Construction->Kind = 1; }, "still on the list"},
        FaultCase{"a construction fill below its start",
                  [](SavedGame& g) { g.Construction->Fill = 14.0F; }, "construction fill"},
        FaultCase{"a construction fill at the end of its track",
                  [](SavedGame& g) { g.Construction->Fill = 5595.0F; }, "construction fill"},
        FaultCase{"a construction fill that is no number",
                  [](SavedGame& g) { g.Construction->Fill = std::nanf(""); }, "construction fill"},
        FaultCase{"an order for resource 4", [](SavedGame& g) { g.Order->Resource = 4; },
                  "resource 4"},
        FaultCase{"an order fill at the end of its track",
                  [](SavedGame& g) { g.Order->Fill = 3200.0F; }, "order fill"},
        FaultCase{"an order fill below its start", [](SavedGame& g) { g.Order->Fill = 0.0F; },
                  "order fill"},
        FaultCase{"a negative time to the income", [](SavedGame& g) { g.MsToIncome = -1; },
                  "time to the next income"},
        FaultCase{"a time to the income past 30 s", [](SavedGame& g) { g.MsToIncome = 30001; },
                  "time to the next income"},
        FaultCase{"a speed between the rates", [](SavedGame& g) { g.Speed = 3; }, "speed x3"},
        FaultCase{"no speed", [](SavedGame& g) { g.Speed = 0; }, "speed x0"},
        FaultCase{"a speed past x4", [](SavedGame& g) { g.Speed = 8; }, "speed x8"},
        FaultCase{"a history with a fault", [](SavedGame& g) { g.History.SetElapsed(-1); },
                  "the history's time, -1 ms"},
        FaultCase{"a history that completed a building still on the list",
                  [](SavedGame& g) { g.History = Completed(5); },
                  "completes the building of kind 5, which is still on the list"},
        FaultCase{"a history that completed the building under way",
                  [](SavedGame& g) { g.History = Completed(3); },
                  "completes the building of kind 3, which is still on the list or under way"}),
    tests::CaseName());

// The figures reach as far as the rules count: a double, written back as NumberText writes it.
TEST(SavedGameTest, TakesTheLimitsOfEveryRange) {
    // Each accepted figure round-trips: 2^53+2 is an exact double and passes, while 2^53+1 is
    // refused above because the rules would write it back differently.
    const std::string largest = NumberText::Write(std::numeric_limits<double>::max());
    SavedGame game;
    game.Stocks = {"0", largest, "-50", "9007199254740994"};
    game.Incomes = {"-" + largest, "36028797018962976", "9007199254740992", "123"};
    // An empty list still allows construction kind 7 and a history that completed kind 1, since
    // neither of them is still listed.
    game.Buildings = {};
    // 5594.5 sits just under 5595, the end that is refused above, so a construction fill runs from
    // 15 to just under 5595.
    game.Construction = SavedGame::ConstructionJob{7, 5594.5F};
    game.Order = SavedGame::ClownFishOrder{3, 15.0F};
    game.MsToIncome = 0;
    game.History = Completed(1);
    EXPECT_EQ(game.Fault(), std::nullopt);
    // These are the other ends of the ranges: the full income interval, a construction fill of 15,
    // order resource 0 and an order fill of 3199, just under 3200.
    game.MsToIncome = SavedGame::kIncomeIntervalMs;
    game.Construction = SavedGame::ConstructionJob{4, 15.0F};
    game.Order = SavedGame::ClownFishOrder{0, 3199.0F};
    EXPECT_EQ(game.Fault(), std::nullopt);
    // Only the rates 1, 2 and 4 pass; 0, 3 and 8 are refused above.
    for (const int rate : {1, 2, 4}) {
        game.Speed = rate;
        EXPECT_EQ(game.Fault(), std::nullopt) << rate;
    }
}

TEST(SavedGameTest, HoldingsChangeOnlyByPaymentCompletionTickPauseOrSpeed) {
    SavedGame before;
    before.Construction = SavedGame::ConstructionJob{1, 15.0F};
    before.Buildings = {2, 5, 3};
    SavedGame later = before;
    later.Construction->Fill = 3000.0F;
    later.MsToIncome = 200;
    later.Showing = SavedGame::Screen::Ressource;
    // SameHoldings looks past the fill, the time to the income and the screen shown, because these
    // change on every tick.
    EXPECT_TRUE(later.SameHoldings(before)) << "fills, time and screen move all the time";

    // Each change stands for one event that alters holdings: a payment to a stock or an income, a
    // finished building leaving the list, the construction ending, an order being placed, a pause
    // and a change of speed.
    const std::vector<std::function<void(SavedGame&)>> moments = {
        [](SavedGame& g) { g.Stocks[0] = "150"; },
        [](SavedGame& g) { g.Incomes[2] = "75"; },
        [](SavedGame& g) {
            g.Buildings = {5, 3};
        },
        [](SavedGame& g) { g.Construction.reset(); },
        [](SavedGame& g) {
            g.Order = SavedGame::ClownFishOrder{0, 15.0F};
        },
        [](SavedGame& g) { g.Paused = true; },
        [](SavedGame& g) { g.Speed = 4; },
    };
    for (std::size_t i = 0; i < moments.size(); ++i) {
        // Each change is made to a fresh copy of later, so every one is tested on its own.
        SavedGame changed = later;
        moments[i](changed);
        EXPECT_FALSE(changed.SameHoldings(before)) << i;
    }
}

}  // namespace
}  // namespace torvella
