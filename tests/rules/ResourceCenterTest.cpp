// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "rules/ResourceCenter.h"
#include "rules/RuntimeError.h"
#include "tests/CaseName.h"
#include "tests/rules/RulesFixture.h"

namespace torvella {
namespace {

using ResourceCenterTest = RulesFixture;
using Texts = std::array<std::string, 4>;
// Coral is index 2 of the four resources, the same index as its name and info text in the choice
// cases.
constexpr std::int16_t kCoral = 2;

// The state right after the fixture is built: nothing is chosen, the order timer is off, both
// order controls are enabled, and the track is hidden at a width of 15.
TEST_F(ResourceCenterTest, LoadsEmptyWithNothingChosenAndTheOrderAvailable) {
    EXPECT_TRUE(resource.ImgRess.IsEmpty());
    EXPECT_EQ(resource.EtiInfo, "");
    EXPECT_EQ(resource.RessSel, 0);
    EXPECT_FALSE(resource.MinAnemon.Enabled());
    EXPECT_TRUE(resource.EtiAnemonEnabled && resource.ImgAnemonEnabled);
    EXPECT_FALSE(resource.Progress.Shape1Visible || resource.Progress.SCurrentVisible);
    EXPECT_EQ(resource.Progress.SCurrentWidth, 15.0F);
}

struct ChoiceCase {
    const char* what;
    std::int16_t index;
    std::uint32_t picture;
    std::string info;
};

class ResourceCenterChoiceTest : public RulesFixture,
                                 public ::testing::WithParamInterface<ChoiceCase> {};

// A price is shown first, so the test proves that choosing a resource leaves Module1's texts and
// verdict alone. RessSel stays 0 because only placing an order sets it.
TEST_P(ResourceCenterChoiceTest, NameChoosesPictureAndTextAndNothingElse) {
    module1.ShowCost(1, 2, 3, 4);
    const auto costOk = module1.CostOk;
    resource.Label1_Click(GetParam().index);
    EXPECT_EQ(resource.ImgRess.Handle(), GetParam().picture);
    EXPECT_EQ(resource.EtiInfo, GetParam().info);
    EXPECT_EQ(module1.EtiCost, (Texts{"1", "2", "3", "4"}));
    EXPECT_EQ(module1.CostOk, costOk);
    EXPECT_EQ(resource.RessSel, 0);
}

// Each info text joins the resource name and its use with a carriage return, not a line feed.
INSTANTIATE_TEST_SUITE_P(
    Names, ResourceCenterChoiceTest,
    ::testing::Values(ChoiceCase{"sea weed", 0, 21, "SEA WEED\rUSED AS FOOD AND FOR RESEARCH"},
                      ChoiceCase{"glass fish", 1, 22, "GLASS FISH\rUSED MAINLY AS FOOD"},
                      ChoiceCase{"coral", 2, 23, "CORAL\rUSED IN BUILDINGS AND RESEARCHS"},
                      ChoiceCase{"seashell", 3, 24, "SEASHELL\rUSED IN RESEARCH MAINLY"}),
    tests::CaseName());

// 37 is the five letters of CORAL, one carriage return and the 31 characters of its use.
TEST_F(ResourceCenterTest, CoralInfoTextIs37Characters) {
    EXPECT_EQ(ResourceCenter::InfoText(2).size(), 37U);
}

// The header "INCOME" is member 5 of the names' array and names no resource.
TEST_F(ResourceCenterTest, ClickOnTheIncomeHeaderChangesNothing) {
    // Coral is chosen first, so each ignored click can be seen to keep handle 23 and coral's text.
    // Indices outside 0 to 3 neither throw nor change the choice.
    resource.Label1_Click(kCoral);
    for (const std::int16_t index : std::initializer_list<std::int16_t>{4, 5, -1, 300}) {
        EXPECT_NO_THROW(resource.Label1_Click(index));
        EXPECT_EQ(resource.ImgRess.Handle(), 23U);
        EXPECT_EQ(resource.EtiInfo, ResourceCenter::InfoText(kCoral));
    }
}

// Hovering shows the clown fish price of 50, 100, 0 and 0, which the starting stocks of 100, 200,
// 100 and 50 cover. The bare surface shows a zero price, which hides the panel.
TEST_F(ResourceCenterTest, HoverShowsTheClownFishPriceAndTheBareSurfaceHidesIt) {
    resource.ImgAnemon_MouseMove();
    EXPECT_EQ(module1.EtiCost, (Texts{"50", "100", "0", "0"}));
    EXPECT_TRUE(module1.FCostVisible);
    EXPECT_EQ(module1.CostOk, Module1::kTrue);
    resource.Form_MouseMove();
    EXPECT_FALSE(module1.FCostVisible);
    EXPECT_EQ(module1.EtiCost, (Texts{"0", "0", "0", "0"}));
}

// Each of the two clicks shows the message once. Neither charges anything nor starts the timer.
TEST_F(ResourceCenterTest, OrderWithNothingChosenShowsTheMessageAndChangesNothing) {
    resource.ImgAnemon_MouseMove();
    resource.ImgAnemon_Click();
    resource.EtiAnemon_Click();
    EXPECT_EQ(messageBox.shown, (std::vector<std::string>{"PLEASE SELECT DESIRED RESSOURCE",
                                                          "PLEASE SELECT DESIRED RESSOURCE"}));
    EXPECT_EQ(Stocks(), (Texts{"100", "200", "100", "50"}));
    EXPECT_FALSE(resource.MinAnemon.Enabled());
}

// A stock of 49 against a price of 50 is short, so the click is refused without any message. The
// order controls stay enabled, and the colour the order's price left for part 0 is kShort.
TEST_F(ResourceCenterTest, OrderRefusedWhileShortDoesNothing) {
    SetStocks({"49", "200", "100", "50"});
    resource.Label1_Click(kCoral);
    resource.ImgAnemon_Click();
    EXPECT_EQ(Stocks(), (Texts{"49", "200", "100", "50"}));
    EXPECT_FALSE(resource.MinAnemon.Enabled());
    EXPECT_TRUE(resource.ImgAnemonEnabled);
    EXPECT_TRUE(messageBox.shown.empty());
    EXPECT_EQ(module1.EtiCostColour[0], Module1::kShort);
}

// A zero price left on display by the bare surface must not make the clown fish free,
// whichever of the picture or its caption is clicked.
TEST_F(ResourceCenterTest, OrderAlwaysChargesTheClownFishPrice) {
    // Each pass resets the stocks and runs the order to completion, so the second click starts
    // from the same state. The charge is 100-50 and 200-100.
    for (auto click : {&ResourceCenter::ImgAnemon_Click, &ResourceCenter::EtiAnemon_Click}) {
        SetStocks({"100", "200", "100", "50"});
        resource.Label1_Click(kCoral);
        resource.Form_MouseMove();
        (resource.*click)();
        EXPECT_EQ(Stocks(), (Texts{"50", "100", "100", "50"}));
        EXPECT_FALSE(module1.FCostVisible);
        OrderTicksUntilDone();
    }
}

// Coral's income stays at 50 through tick 106 and becomes 75 only when the order completes on tick
// 107. Completion then resets and hides the track, re-enables the order controls and clears the
// choice, so the next click meets the no-selection message.
TEST_F(ResourceCenterTest, OrderRunsFor107TicksAndRaisesTheChosenIncome) {
    resource.Label1_Click(kCoral);
    resource.ImgAnemon_Click();
    EXPECT_EQ(resource.RessSel, kCoral);
    EXPECT_EQ(resource.MatchIndex(), 4);
    EXPECT_TRUE(resource.Progress.Shape1Visible && resource.Progress.SCurrentVisible);
    EXPECT_FALSE(resource.EtiAnemonEnabled || resource.ImgAnemonEnabled);

    const JobRun run = OrderTicksUntilDone([this](int tick) {
        if (tick == 106) {
            EXPECT_EQ(Incomes(), (Texts{"50", "50", "50", "25"}));
        }
    });
    EXPECT_EQ(run.ticks, 107);
    EXPECT_EQ(run.widestFill, 3195.0F);
    EXPECT_EQ(Incomes(), (Texts{"50", "50", "75", "25"}));
    EXPECT_EQ(resource.Progress.SCurrentWidth, 15.0F);
    EXPECT_FALSE(resource.Progress.Shape1Visible || resource.Progress.SCurrentVisible);
    EXPECT_TRUE(resource.EtiAnemonEnabled && resource.ImgAnemonEnabled);
    EXPECT_TRUE(resource.ImgRess.IsEmpty());
    EXPECT_EQ(resource.EtiInfo, "");

    resource.ImgAnemon_Click();
    EXPECT_EQ(messageBox.shown.size(), 1U) << "completion clears the choice";
}

TEST_F(ResourceCenterTest, TellsTheRaisedResourceOnceWhenTheOrderCompletes) {
    std::vector<std::size_t> told;
    // Events reach the subscriber only through Deliver, which is called after every tick. told
    // stays empty exactly while the timer runs, which shows the event comes once, at completion,
    // after the ledger already holds 75.
    const auto listening = world.Events().Subscribe([&](const GameEvent& event) {
        if (const auto* raised = event.As<GameEvent::IncomeRaised>()) {
            EXPECT_EQ(raised->income, "75");
            EXPECT_EQ(Incomes()[raised->resource], "75")
                << "told with the new income in the ledger";
            told.push_back(raised->resource);
        }
    });
    resource.Label1_Click(kCoral);
    resource.ImgAnemon_Click();
    OrderTicksUntilDone([&](int /*tick*/) {
        world.Events().Deliver();
        EXPECT_EQ(told.empty(), resource.MinAnemon.Enabled());
    });
    EXPECT_EQ(told, std::vector<std::size_t>{static_cast<std::size_t>(kCoral)});
}

// The order keeps the resource chosen when it was placed. Choosing sea weed mid-order changes the
// text, but RessSel stays 3, so seashell's income goes from 25 to 50, and completion clears the
// later choice too.
TEST_F(ResourceCenterTest, CompletionRaisesTheResourceChosenWhenTheOrderWasPlaced) {
    resource.Label1_Click(3);
    resource.ImgAnemon_Click();
    resource.Label1_Click(0);
    EXPECT_EQ(resource.EtiInfo, ResourceCenter::InfoText(0));
    EXPECT_EQ(resource.RessSel, 3);
    OrderTicksUntilDone();
    EXPECT_EQ(Incomes(), (Texts{"50", "50", "50", "50"}));
    EXPECT_TRUE(resource.ImgRess.IsEmpty());
    EXPECT_EQ(resource.EtiInfo, "");
}

// Each coral order adds 25, taking the income from 50 to 75, 100 and then 125. Three orders charge
// 3×50 and 3×100, leaving 850 and 700. One tick then adds 50, 50, 125 and 25.
TEST_F(ResourceCenterTest, RepeatedOrdersRaiseTheSameIncomeEachTime) {
    SetStocks({"1000", "1000", "0", "0"});
    for (int order = 0; order < 3; ++order) {
        resource.Label1_Click(kCoral);
        resource.ImgAnemon_Click();
        OrderTicksUntilDone();
    }
    EXPECT_EQ(ledger.Income(kCoral), "125");
    EXPECT_EQ(Stocks(), (Texts{"850", "700", "0", "0"}));
    ledger.MinRess_Timer();
    EXPECT_EQ(Stocks(), (Texts{"900", "750", "125", "25"}));
}

TEST_F(ResourceCenterTest, UnknownPictureLeavesTheSelectionAsItWas) {
    resource.Label1_Click(1);
    resource.ImgAnemon_Click();
    OrderTicksUntilDone();
    // Handle 99 is none of the four resource pictures, so the click keeps RessSel at 1 from the
    // previous order.
    resource.ImgRess = Picture(99);
    resource.ImgAnemon_Click();
    EXPECT_EQ(resource.RessSel, 1);
}

TEST_F(ResourceCenterTest, ASelectionOutsideTheFourResourcesIsARunTimeError) {
    resource.Label1_Click(0);
    resource.ImgAnemon_Click();
    // 4 lies past the four resources. The fill is set near the 3195 seen at completion so that the
    // next tick reaches the step that raises the income of RessSel.
    resource.RessSel = 4;
    resource.Progress.SCurrentWidth = 3190.0F;
    EXPECT_THROW(resource.MinAnemon_Timer(), RuntimeError);
}

}  // namespace
}  // namespace torvella
