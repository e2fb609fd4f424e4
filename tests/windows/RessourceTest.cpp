// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "tests/windows/GameFixture.h"

namespace torvella {
namespace {

// Each test starts with the Ressource window opened through the fixture, so the window is showing
// and active before the test's first line.
class RessourceTest : public GameFixture {
  protected:
    RessourceTest() { OpenRessource(); }

    // A clown fish order ends on its 107th order tick, so 106 leaves it running and one more
    // completes it.
    void OrderTicks(int ticks) { Advance(kOrderTick * ticks); }
    // A point in the window's coordinates that no price-showing control covers; moving the pointer
    // there hides the bar's cost panel.
    QPointF BareSurface() const { return {7000, 8500}; }
};

TEST_F(RessourceTest, FirstShowingHasTheIncomesAndNothingChosen) {
    Ressource& r = RessourceWindow();
    EXPECT_EQ(runtime.ActiveForm(), &r);
    // The incomes start at 50, 50, 50 and 25; picture 0 means no resource picture is shown yet.
    EXPECT_EQ(Shown(r.EtiRess), (Figures{"50", "50", "50", "25"}));
    EXPECT_EQ(r.ImgRess.Picture(), 0U);
    EXPECT_EQ(r.EtiInfo.Text(), "");
    EXPECT_TRUE(r.ImgAnemon.Enabled() && r.EtiAnemon.Enabled());
    EXPECT_FALSE(r.Shape1.Visible() || r.SCurrent.Visible());
    EXPECT_EQ(r.Label1[5]->Text(), "INCOME");
    EXPECT_EQ(r.Label0.Text(), "RESSOURCES CENTER");
    EXPECT_EQ(r.EtiAnemon.Text(), "CLOWN FISH");
    EXPECT_EQ(r.ImgAnemon.Geometry(), QRectF(9480, 7680, 3195, 2130));
    EXPECT_EQ(r.Image1.Geometry(), QRectF(120, 1440, 4800, 3600));
}

// Names 0 to 3 each put their own picture in one fixed 4800 x 3600 box; name 5 is INCOME, which
// changes nothing, so the picture of resource 3 stays.
TEST_F(RessourceTest, ANameChoosesItsPictureStretchedAndItsTwoLines) {
    Ressource& r = RessourceWindow();
    for (int resource = 0; resource < 4; ++resource) {
        Click(*r.Label1[resource]);
        EXPECT_EQ(r.ImgRess.Picture(), r.ImgRessource[resource]->Picture()) << resource;
        EXPECT_EQ(r.ImgRess.Geometry(), QRectF(120, 5520, 4800, 3600)) << resource;
        EXPECT_EQ(r.EtiInfo.Text(), QString::fromStdString(ResourceCenter::InfoText(resource)));
        EXPECT_GT(r.EtiInfo.Height(), 300) << "the info text grows with its two lines";
    }
    Click(*r.Label1[5]);
    EXPECT_EQ(r.ImgRess.Picture(), r.ImgRessource[3]->Picture()) << "INCOME names no resource";
    EXPECT_TRUE(ends.empty());
}

TEST_F(RessourceTest, PointerSetsThePriceOnDisplay) {
    Ressource& r = RessourceWindow();
    struct Step {
        const char* over;
        std::function<void()> move;
        bool panel;
    };
    // Each step moves the pointer and says whether the cost panel must show; the price, 50 of the
    // first stock and 100 of the second, is checked only when it shows.
    const std::vector<Step> steps = {
        {"picture", [&] { MoveTo(r.ImgAnemon); }, true},
        {"bare surface", [&] { MoveTo(r, BareSurface()); }, false},
        {"caption", [&] { MoveTo(r.EtiAnemon); }, true},
        {"income frame", [&] { MoveTo(r.FIncome); }, true},
        {"a name", [&] { MoveTo(*r.Label1[1]); }, true},
        {"bare surface again", [&] { MoveTo(r, BareSurface()); }, false},
        {"the resource-center picture", [&] { MoveTo(r.Image1); }, false},
    };
    for (const Step& step : steps) {
        step.move();
        EXPECT_EQ(BarWindow().FCost.Visible(), step.panel) << step.over;
        if (step.panel) {
            EXPECT_EQ(BarPrice(), (Figures{"50", "100", "0", "0"})) << step.over;
        }
    }
}

// With no resource chosen, the picture and the caption each give the same box once, no stock is
// spent and the order timer stays off.
TEST_F(RessourceTest, OrderWithNothingChosenShowsTheMessage) {
    Click(RessourceWindow().ImgAnemon);
    Click(RessourceWindow().EtiAnemon);
    EXPECT_EQ(boxes, (std::vector<QString>{"PLEASE SELECT DESIRED RESSOURCE",
                                           "PLEASE SELECT DESIRED RESSOURCE"}));
    EXPECT_EQ(BarStocks(), (Figures{"100", "200", "100", "50"}));
    EXPECT_FALSE(RessourceWindow().Model().MinAnemon.Enabled());
}

// Whichever of the picture and the caption takes the click, and whatever the pointer
// crossed before, the order costs 50 SEA WEED and 100 GLASS FISH.
TEST_F(RessourceTest, AClownFishOrderRaisesTheChosenIncomeOnTick107) {
    Ressource& r = RessourceWindow();
    // The order is placed once through each control; stocks are reset on each pass, so both passes
    // pay the same 50 and 100.
    for (forms::Control* order : std::vector<forms::Control*>{&r.ImgAnemon, &r.EtiAnemon}) {
        SetStocks({"100", "200", "100", "50"});
        const QString before = r.EtiRess[kCoral]->Text();
        Click(*r.Label1[kCoral]);
        MoveTo(r, BareSurface());
        Click(*order);
        EXPECT_EQ(BarStocks(), (Figures{"50", "100", "100", "50"}));
        EXPECT_FALSE(BarWindow().FCost.Visible());
        EXPECT_TRUE(r.Shape1.Visible() && r.SCurrent.Visible());
        EXPECT_FALSE(r.ImgAnemon.Enabled() || r.EtiAnemon.Enabled());

        // Choosing SEA WEED after ordering shows that the income raised is the one chosen when
        // ordering: kCoral gains 25 and SEA WEED stays at 50.
        Click(*r.Label1[0]);
        OrderTicks(106);
        // After 106 ticks, the progress bar already spans 3195, the width of the clown fish
        // picture.
        EXPECT_FLOAT_EQ(r.SCurrent.Width(), 3195);
        EXPECT_EQ(r.EtiRess[kCoral]->Text(), before);
        OrderTicks(1);
        EXPECT_EQ(r.EtiRess[kCoral]->Text().toInt(), before.toInt() + 25);
        EXPECT_EQ(r.EtiRess[0]->Text(), "50");
        EXPECT_FALSE(r.Shape1.Visible() || r.SCurrent.Visible());
        EXPECT_TRUE(r.ImgAnemon.Enabled() && r.EtiAnemon.Enabled());
        EXPECT_EQ(r.ImgRess.Picture(), 0U);
        EXPECT_EQ(r.EtiInfo.Text(), "");
    }
}

// The first stock holds 40 but the price is 50, so the order is refused; the panel stays up with
// that figure in the short colour.
TEST_F(RessourceTest, OrderRefusedWhileShortLeavesThePriceRed) {
    SetStocks({"40", "200", "100", "50"});
    Ressource& r = RessourceWindow();
    Click(*r.Label1[1]);
    Click(r.ImgAnemon);
    EXPECT_EQ(BarStocks(), (Figures{"40", "200", "100", "50"}));
    EXPECT_FALSE(r.Model().MinAnemon.Enabled());
    EXPECT_TRUE(BarWindow().FCost.Visible());
    EXPECT_EQ(BarWindow().EtiCost[0]->ForeColour(), Module1::kShort);
}

TEST_F(RessourceTest, PointerOverTheProgressBarKeepsThePanelHidden) {
    Ressource& r = RessourceWindow();
    Click(*r.Label1[3]);
    Click(r.ImgAnemon);
    // While an order runs, the pointer over the progress bar's centre or over the disabled picture
    // shows no price.
    MoveTo(r, r.Shape1.RectInForm().center());
    EXPECT_FALSE(BarWindow().FCost.Visible());
    MoveTo(r.ImgAnemon);
    EXPECT_FALSE(BarWindow().FCost.Visible()) << "a disabled picture shows no price";
}

TEST_F(RessourceTest, AnOrderCompletesWhileTheWindowIsHidden) {
    Ressource& r = RessourceWindow();
    Click(*r.Label1[3]);
    Click(r.ImgAnemon);
    Click(r.EtiBack);
    OrderTicks(107);
    EXPECT_FALSE(r.Visible());
    Click(OverviewWindow().ImgRessCenter);
    // The order finished while the window was hidden; the fourth income went from 25 to 50. The
    // next income tick adds 50 to each stock: 50, 100, 100, 50 becomes 100, 150, 150, 100.
    EXPECT_EQ(Shown(r.EtiRess), (Figures{"50", "50", "50", "50"}));
    EXPECT_FALSE(r.Shape1.Visible() || r.SCurrent.Visible());
    EXPECT_TRUE(r.ImgAnemon.Enabled() && r.EtiAnemon.Enabled());
    Advance(kIncomeTick);
    EXPECT_EQ(BarStocks(), (Figures{"100", "150", "150", "100"}));
}

}  // namespace
}  // namespace torvella
