// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "tests/windows/GameFixture.h"

namespace torvella {
namespace {

using FlowTest = GameFixture;

TEST_F(FlowTest, NewGameHidesTheTitleForGoodAndShowsTheBarBesideTheOverview) {
    NewGame();
    EXPECT_FALSE(TitreWindow().Visible());
    EXPECT_FALSE(game.TitleStage().isVisible());
    EXPECT_TRUE(BarWindow().Visible());
    EXPECT_TRUE(OverviewWindow().Visible());
    EXPECT_EQ(runtime.ActiveForm(), &OverviewWindow());
    EXPECT_TRUE(game.GameStage().isVisible());
    // The game stage has a fixed size of 1024 by 768.
    EXPECT_EQ(game.GameStage().size(), QSize(1024, 768));
    EXPECT_EQ(game.GameStage().windowTitle(), "TORVELLA II");
    EXPECT_FALSE(IsLoaded("Construction") || IsLoaded("Ressource"));
    // Each of the four resource steps starts at 25.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(game.GetLedger().RessStep(i), 25);
    }
}

TEST_F(FlowTest, LabelAndPictureOfACenterOpenTheSameScreen) {
    NewGame();
    struct Case {
        forms::Control* control;
        const char* screen;
    };
    Overview& overview = OverviewWindow();
    // Every case goes back through its screen's EtiBack, so each click starts again from the
    // overview.
    for (const Case c :
         {Case{&overview.EtiConsCenter, "Construction"},
          Case{&overview.ImgConsCenter, "Construction"}, Case{&overview.EtiRessCenter, "Ressource"},
          Case{&overview.ImgRessCenter, "Ressource"}}) {
        Click(*c.control);
        forms::Form& screen = runtime.Forms().Get(c.screen);
        EXPECT_TRUE(screen.Visible()) << c.screen;
        EXPECT_FALSE(overview.Visible()) << c.screen;
        EXPECT_EQ(runtime.ActiveForm(), &screen);
        EXPECT_TRUE(BarWindow().Visible());
        // Picks the back label of whichever screen was just opened.
        Click(c.screen == std::string("Construction") ? ConstructionWindow().EtiBack
                                                      : RessourceWindow().EtiBack);
        EXPECT_FALSE(screen.Visible()) << c.screen;
        EXPECT_TRUE(overview.Visible()) << c.screen;
    }
    EXPECT_FALSE(TitreWindow().Visible());
}

TEST_F(FlowTest, OverviewTitleAndBareSurfaceDoNothing) {
    NewGame();
    Click(OverviewWindow().Label1);
    // A click at a bare twips point of the overview, away from any control.
    Click(OverviewWindow(), QPointF(9000, 9000));
    EXPECT_TRUE(OverviewWindow().Visible());
    EXPECT_FALSE(IsLoaded("Construction") || IsLoaded("Ressource"));
}

TEST_F(FlowTest, FirstIncomeTickLoadsTheResourceCenterHidden) {
    NewGame();
    // One tick short of the first income, the stocks keep their starting figures.
    Advance(kIncomeTick - 1);
    EXPECT_EQ(BarStocks(), (Figures{"100", "200", "100", "50"}));
    EXPECT_FALSE(IsLoaded("Ressource"));
    Advance(1);
    // The first income adds 50, 50, 50 and 25, matching the figures the resource center shows
    // below.
    EXPECT_EQ(BarStocks(), (Figures{"150", "250", "150", "75"}));
    ASSERT_TRUE(IsLoaded("Ressource"));
    EXPECT_FALSE(RessourceWindow().Visible());
    EXPECT_TRUE(OverviewWindow().Visible());
    // The resource center is loaded but hidden, and already shows the per-income figures.
    EXPECT_EQ(Shown(RessourceWindow().EtiRess), (Figures{"50", "50", "50", "25"}));

    Click(OverviewWindow().EtiRessCenter);
    // Opening the center does not change its figures.
    EXPECT_EQ(Shown(RessourceWindow().EtiRess), (Figures{"50", "50", "50", "25"}));
    Advance(kIncomeTick);
    // A second income adds the same steps again: 150 + 50 = 200, ..., 75 + 25 = 100.
    EXPECT_EQ(BarStocks(), (Figures{"200", "300", "200", "100"}));
}

TEST_F(FlowTest, StocksGrowWhicheverScreenIsShown) {
    OpenConstruction();
    // Incomes keep coming while Construction is on screen; two of them take the stocks from 100 to
    // 200 and from 50 to 100.
    Advance(kIncomeTick);
    Click(ConstructionWindow().EtiBack);
    Advance(kIncomeTick);
    EXPECT_EQ(BarStocks(), (Figures{"200", "300", "200", "100"}));
    // The fifth bar label still reads EXIT after switching screens.
    EXPECT_EQ(BarWindow().EtiRess[4]->Text(), "EXIT");
}

TEST_F(FlowTest, ClosingEitherWindowEndsTheProgramAsExitDoes) {
    // Closing the title before any game starts also ends with code 0.
    game.TitleStage().close();
    EXPECT_EQ(ends, std::vector<int>{0});
}

TEST_F(FlowTest, ClosingTheGameWindowEndsTheProgramAsExitDoes) {
    NewGame();
    game.GameStage().close();
    EXPECT_EQ(ends, std::vector<int>{0});
}

}  // namespace
}  // namespace torvella
