// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/BuildingCatalogue.h"
#include "rules/ConstructionCenter.h"
#include "tests/CaseName.h"
#include "tests/rules/RulesFixture.h"

namespace torvella {
namespace {

using ConstructionCenterTest = RulesFixture;
using Texts = std::array<std::string, 4>;
// Positions of the lines in the list as it loads, not their item data; once an order removes a
// line, the lines after it move up and these positions no longer name the same building.
constexpr std::int16_t kBarrack = 0;
constexpr std::int16_t kResearch = 1;
constexpr std::int16_t kOutpost = 2;
constexpr std::int16_t kWonder = 3;

// Keeps only each line's text, in list order, so a test can compare the names left after an order
// without restating their item data.
std::vector<std::string> LineTexts(const ListBoxState& list) {
    std::vector<std::string> texts;
    texts.reserve(list.Lines.size());
    for (const auto& line : list.Lines) {
        texts.push_back(line.Text);
    }
    return texts;
}

TEST_F(ConstructionCenterTest, LoadsIdleWithTheFourLinesAndNothingSelected) {
    // Each line carries its text and item data; the data 1, 2, 5, 3 are catalogue kinds, unlike
    // the positions 0 to 3 used by Select.
    EXPECT_EQ(construction.ListBuild.Lines,
              (std::vector<ListBoxState::Line>{
                  {"BARRACK", 1}, {"RESEARCH CENTER", 2}, {"OUTPOST", 5}, {"WONDER", 3}}));
    EXPECT_EQ(construction.ListBuild.ListIndex, -1);
    EXPECT_TRUE(construction.ListBuild.Enabled);
    EXPECT_TRUE(construction.ImgBuild.IsEmpty());
    EXPECT_EQ(construction.EtiInfo, "");
    EXPECT_TRUE(construction.EtiBuildEnabled);
    EXPECT_FALSE(construction.Progress.Shape1Visible || construction.Progress.SCurrentVisible);
    // The bar width starts at 15 even while hidden, and a completed construction puts it back
    // there.
    EXPECT_EQ(construction.Progress.SCurrentWidth, 15.0F);
    EXPECT_FALSE(construction.MinBuild.Enabled());
    EXPECT_EQ(construction.BuildSpeed, 0);
}

TEST_F(ConstructionCenterTest, EveryLineNamesItsKindInTheCatalogue) {
    // Ties each line's text to its catalogue kind through its item data, so the list and the
    // catalogue cannot drift apart.
    for (const auto& line : construction.ListBuild.Lines) {
        EXPECT_EQ(line.Text, BuildingCatalogue::Kind(line.ItemData).Name);
    }
    EXPECT_EQ(BuildingCatalogue::InfoText(1), "BARRACK\rUSED TO CREATE WAR FISHES");
    // 7 letters of BARRACK, the carriage return and 25 characters of the purpose make 33, which
    // pins the separator as one character.
    EXPECT_EQ(BuildingCatalogue::InfoText(1).size(), 33U);
}

// One list line, with the picture handle, info text and four price texts that selecting it must
// show.
struct SelectionCase {
    const char* what;
    std::int16_t line;
    std::uint32_t picture;
    std::string info;
    Texts price;
};

class ConstructionCenterSelectionTest : public RulesFixture,
                                        public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(ConstructionCenterSelectionTest, ShowsPictureTextAndPriceOfTheSelectedLine) {
    const SelectionCase& c = GetParam();
    Select(c.line);
    EXPECT_EQ(construction.ImgBuild.Handle(), c.picture);
    EXPECT_EQ(construction.EtiInfo, c.info);
    EXPECT_EQ(module1.EtiCost, c.price);
    EXPECT_TRUE(module1.FCostVisible);
}

// Each picture handle here is ten more than the line's item data in the load test: 1 gives 11, 2
// gives 12, 5 gives 15, 3 gives 13.
INSTANTIATE_TEST_SUITE_P(Lines, ConstructionCenterSelectionTest,
                         ::testing::Values(SelectionCase{"barrack",
                                                         kBarrack,
                                                         11,
                                                         "BARRACK\rUSED TO CREATE WAR FISHES",
                                                         {"100", "100", "500", "250"}},
                                           SelectionCase{"research center",
                                                         kResearch,
                                                         12,
                                                         "RESEARCH CENTER\rUSED TO ENABLE RESEARCH",
                                                         {"100", "50", "600", "300"}},
                                           SelectionCase{"outpost",
                                                         kOutpost,
                                                         15,
                                                         "OUTPOST\rUSED TO DETECT ENEMY ATTACKS",
                                                         {"50", "0", "500", "200"}},
                                           SelectionCase{"wonder",
                                                         kWonder,
                                                         13,
                                                         "WONDER\rUNDERWATER WONDER",
                                                         {"500", "750", "1000", "1000"}}),
                         tests::CaseName());

// Passing -1 clears the selection; the price of the last selected line stays on display and
// visible.
TEST_F(ConstructionCenterTest, ClearingTheSelectionEmptiesPictureAndTextButKeepsThePrice) {
    Select(kBarrack);
    Select(-1);
    EXPECT_TRUE(construction.ImgBuild.IsEmpty());
    EXPECT_EQ(construction.EtiInfo, "");
    EXPECT_EQ(module1.EtiCost, (Texts{"100", "100", "500", "250"}));
    EXPECT_TRUE(module1.FCostVisible);
}

// The starting stocks 100, 200, 100, 50 cover the barrack's first two prices but not 500 and 250,
// so the order is refused and the selection, list and price stay as they were.
TEST_F(ConstructionCenterTest, BuildRefusedWhileShortChangesNothing) {
    Select(kBarrack);
    construction.EtiBuild_Click();
    EXPECT_EQ(Stocks(), (Texts{"100", "200", "100", "50"}));
    EXPECT_EQ(construction.ListBuild.ListIndex, kBarrack);
    EXPECT_EQ(construction.ListBuild.Lines.size(), 4U);
    EXPECT_EQ(module1.EtiCost, (Texts{"100", "100", "500", "250"}));
    EXPECT_FALSE(construction.MinBuild.Enabled());
}

TEST_F(ConstructionCenterTest, BuildWithNothingSelectedDoesNothingEvenWhenAffordable) {
    // A zero price would pass the cost check, so only the empty selection keeps this click from
    // ordering.
    module1.ShowCost(0, 0, 0, 0);
    construction.EtiBuild_Click();
    EXPECT_EQ(construction.ListBuild.Lines.size(), 4U);
    EXPECT_FALSE(construction.MinBuild.Enabled());
}

// Income reaches 500, 600, 500, 250 after eight ticks and 600, 700, 600, 300 after ten;
// the verdict only changes when the line is selected again.
TEST_F(ConstructionCenterTest, BuildingsBecomeAffordableOnlyWhenSelectedAfterTheTick) {
    // The loop never completes an order, so no line is removed and the positions stay valid on
    // each pass.
    struct Case {
        std::int16_t line;
        int firstCoveredAfterTicks;
    };
    for (const Case c : {Case{kBarrack, 8}, Case{kOutpost, 8}, Case{kResearch, 10}}) {
        SetStocks({"100", "200", "100", "50"});
        Select(c.line);
        // One tick short of covering the price; selecting again recomputes the verdict from these
        // stocks, which is still false.
        IncomeTicks(c.firstCoveredAfterTicks - 1);
        Select(c.line);
        EXPECT_EQ(module1.CostOk, Module1::kFalse) << c.line;
        IncomeTicks(1);
        // Stocks now cover the price, but the click reads the verdict from the last selection,
        // which is still false, so no construction starts.
        construction.EtiBuild_Click();
        EXPECT_FALSE(construction.MinBuild.Enabled()) << "stale verdict used for line " << c.line;
        Select(c.line);
        EXPECT_EQ(module1.CostOk, Module1::kTrue) << c.line;
    }
}

TEST_F(ConstructionCenterTest, OrderPaysRemovesTheLineAndStartsTheConstruction) {
    // Paying the barrack's 100, 100, 500, 250 leaves 50, 150, 100, 50.
    SetStocks({"150", "250", "600", "300"});
    Select(kBarrack);
    construction.EtiBuild_Click();
    EXPECT_EQ(Stocks(), (Texts{"50", "150", "100", "50"}));
    EXPECT_FALSE(module1.FCostVisible);
    EXPECT_EQ(module1.CostOk, Module1::kTrue);
    // The ordered line is gone and the others move up, while its picture and text stay on display.
    EXPECT_EQ(LineTexts(construction.ListBuild),
              (std::vector<std::string>{"RESEARCH CENTER", "OUTPOST", "WONDER"}));
    EXPECT_EQ(construction.ListBuild.ListIndex, -1);
    EXPECT_EQ(construction.ImgBuild.Handle(), 11U);
    EXPECT_EQ(construction.EtiInfo, "BARRACK\rUSED TO CREATE WAR FISHES");
    EXPECT_TRUE(construction.Progress.Shape1Visible && construction.Progress.SCurrentVisible);
    EXPECT_FALSE(construction.EtiBuildEnabled || construction.ListBuild.Enabled);
    EXPECT_TRUE(construction.MinBuild.Enabled());
    EXPECT_EQ(construction.BuildSpeed, 15);
    EXPECT_EQ(construction.Progress.SCurrentWidth, 15.0F);
}

struct DurationCase {
    const char* what;
    std::int16_t line;
    int ticks;
};

class ConstructionCenterDurationTest : public RulesFixture,
                                       public ::testing::WithParamInterface<DurationCase> {};

// Stocks of 1000 each cover every price, the wonder's 500, 750, 1000, 1000 included.
TEST_P(ConstructionCenterDurationTest, CompletesOnItsLastTickWithoutPassingTheTrack) {
    SetStocks({"1000", "1000", "1000", "1000"});
    Select(GetParam().line);
    construction.EtiBuild_Click();
    // Read after the order, since the speed is set by it and differs by building.
    const float speed = construction.BuildSpeed;
    const JobRun run = BuildTicksUntilDone();
    EXPECT_EQ(run.ticks, GetParam().ticks);
    // The fill's widest reach is one step short of the track: the last tick completes the
    // construction instead of filling the bar.
    EXPECT_EQ(run.widestFill, ConstructionCenter::kTrackWidth - speed);
    EXPECT_EQ(construction.Progress.SCurrentWidth, 15.0F);
    EXPECT_FALSE(construction.Progress.Shape1Visible || construction.Progress.SCurrentVisible);
    EXPECT_TRUE(construction.EtiBuildEnabled && construction.ListBuild.Enabled);
    EXPECT_EQ(construction.ListBuild.ListIndex, -1);
    EXPECT_FALSE(construction.ImgBuild.IsEmpty()) << "completion leaves the picture alone";
}

INSTANTIATE_TEST_SUITE_P(Speeds, ConstructionCenterDurationTest,
                         ::testing::Values(DurationCase{"barrack", kBarrack, 372},
                                           DurationCase{"research center", kResearch, 372},
                                           DurationCase{"outpost", kOutpost, 372},
                                           DurationCase{"wonder", kWonder, 1116}),
                         tests::CaseName());

TEST_F(ConstructionCenterTest, TellsTheBuildingsNameOnceWhenItsConstructionCompletes) {
    std::vector<std::string> told;
    // Events are only delivered when Deliver is called, here once per tick, so the test sees each
    // event in the tick that raised it.
    const auto listening = world.Events().Subscribe([&](const GameEvent& event) {
        if (const auto* completed = event.As<GameEvent::ConstructionCompleted>()) {
            // Completion must already have reset the center before listeners hear of it.
            EXPECT_TRUE(construction.EtiBuildEnabled) << "told once the center is at rest";
            told.push_back(completed->building);
        }
    });
    SetStocks({"1000", "1000", "1000", "1000"});
    Select(kOutpost);
    construction.EtiBuild_Click();
    JobRun::ToCompletion(construction, &ConstructionCenter::MinBuild_Timer, construction.MinBuild,
                         [&](int /*tick*/) {
                             world.Events().Deliver();
                             // The timer runs exactly until the completion has been told, so the
                             // event is neither early nor late.
                             EXPECT_EQ(told.empty(), construction.MinBuild.Enabled());
                         });
    EXPECT_EQ(told, std::vector<std::string>{"OUTPOST"});
}

TEST_F(ConstructionCenterTest, ActivationDuringAConstructionClearsTheSelectionOnly) {
    SetStocks({"1000", "1000", "1000", "1000"});
    Select(kBarrack);
    construction.EtiBuild_Click();
    // One tick moves the bar from 15 to 30 at the barrack's speed of 15; activation must not stop
    // or reset it.
    construction.MinBuild_Timer();
    construction.Form_Activate();
    EXPECT_TRUE(construction.ImgBuild.IsEmpty());
    EXPECT_EQ(construction.EtiInfo, "");
    EXPECT_TRUE(construction.MinBuild.Enabled());
    EXPECT_FALSE(construction.EtiBuildEnabled || construction.ListBuild.Enabled);
    EXPECT_EQ(construction.Progress.SCurrentWidth, 30.0F);
}

TEST_F(ConstructionCenterTest, ActivationKeepsThePriceOnDisplay) {
    // The wonder's price is beyond the starting stocks, so its verdict is false and stays so after
    // activation clears the selection.
    Select(kWonder);
    construction.Form_Activate();
    EXPECT_EQ(construction.ListBuild.ListIndex, -1);
    EXPECT_EQ(module1.EtiCost, (Texts{"500", "750", "1000", "1000"}));
    EXPECT_EQ(module1.CostOk, Module1::kFalse);
    // With the selection cleared, the click finds nothing to order and all four lines remain.
    construction.EtiBuild_Click();
    EXPECT_EQ(construction.ListBuild.Lines.size(), 4U);
}

TEST_F(ConstructionCenterTest, AfterTheFourthOrderTheListIsEmptyAndBuildDoesNothing) {
    for (int order = 0; order < 4; ++order) {
        SetStocks({"5000", "5000", "5000", "5000"});
        // Position 0 is whatever line is still first, since each completed order removes the line
        // it built.
        Select(0);
        construction.EtiBuild_Click();
        BuildTicksUntilDone();
    }
    EXPECT_TRUE(construction.ListBuild.Lines.empty());
    // The list is enabled again after the last completion even though it has no lines left.
    EXPECT_TRUE(construction.ListBuild.Enabled);
    const Texts stocks = Stocks();
    // A zero price with an empty list still must not start a construction or change the stocks.
    module1.ShowCost(0, 0, 0, 0);
    construction.Form_Activate();
    construction.EtiBuild_Click();
    EXPECT_FALSE(construction.MinBuild.Enabled());
    EXPECT_EQ(Stocks(), stocks);
}

}  // namespace
}  // namespace torvella
