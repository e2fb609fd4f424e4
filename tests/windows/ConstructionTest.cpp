// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "tests/windows/GameFixture.h"

namespace torvella {
namespace {

class ConstructionTest : public GameFixture {
  protected:
    // Every test here starts in a new game with the construction window open.
    ConstructionTest() { OpenConstruction(); }

    // Collects the shown text of each list line, in list order.
    QStringList ListTexts() {
        QStringList texts;
        for (const auto& line : ConstructionWindow().ListBuild.GetLines()) {
            texts << line.first;
        }
        return texts;
    }
    // Runs the given number of build-timer periods.
    void BuildTicks(int ticks) { Advance(kBuildTick * ticks); }
};

TEST_F(ConstructionTest, FirstShowingHasTheFourLinesAndNothingElseSelected) {
    Construction& c = ConstructionWindow();
    EXPECT_EQ(runtime.ActiveForm(), &c);
    EXPECT_EQ(ListTexts(), (QStringList{"BARRACK", "RESEARCH CENTER", "OUTPOST", "WONDER"}));
    // While the list is full, the fourth line's item data is 3, the same as its index.
    EXPECT_EQ(c.ListBuild.ItemData(3), 3);
    EXPECT_EQ(c.ListBuild.ListIndex(), -1);
    EXPECT_TRUE(c.ListBuild.Enabled());
    EXPECT_EQ(c.ImgBuild.Picture(), 0U);
    EXPECT_EQ(c.EtiInfo.Text(), "");
    EXPECT_TRUE(c.EtiBuild.Visible() && c.EtiBuild.Enabled());
    EXPECT_EQ(c.EtiBuild.Text(), "BUILD");
    EXPECT_EQ(c.EtiBack.Text(), "BACK TO OVERVIEW");
    EXPECT_EQ(c.Label0.Text(), "CONSTRUCTION CENTER");
    EXPECT_FALSE(c.Shape1.Visible() || c.SCurrent.Visible());
    EXPECT_NE(c.Image1.Picture(), 0U);
    EXPECT_EQ(c.Image1.Geometry(), QRectF(120, 1440, 4050, 6270));
    EXPECT_FALSE(BarWindow().FCost.Visible());
}

TEST_F(ConstructionTest, WonderShowsItsPictureAtFullSizeItsTwoLinesAndItsPrice) {
    SelectLine(3);
    Construction& c = ConstructionWindow();
    EXPECT_EQ(c.ListBuild.ListIndex(), 3);
    EXPECT_EQ(c.ImgBuild.Picture(), c.ImgBuiding[3]->Picture());
    // Each picture keeps its own pixel size at 15 twips a pixel from the corner 4440, 4320. The
    // WONDER's 510 by 332 pixels become 7650 by 4980 twips.
    EXPECT_EQ(c.ImgBuild.Geometry(), QRectF(4440, 4320, 510 * 15, 332 * 15));
    EXPECT_EQ(c.EtiInfo.Text(), "WONDER\rUNDERWATER WONDER");
    EXPECT_TRUE(BarWindow().FCost.Visible());
    EXPECT_EQ(BarPrice(), (Figures{"500", "750", "1000", "1000"}));
}

TEST_F(ConstructionTest, EveryBuildingPictureKeepsItsOwnSizeFromTheSameCorner) {
    const std::array<QSize, 4> pixels = {QSize(499, 323), QSize(272, 420), QSize(237, 360),
                                         QSize(510, 332)};
    for (int line = 0; line < 4; ++line) {
        SelectLine(line);
        EXPECT_EQ(ConstructionWindow().ImgBuild.Geometry(),
                  QRectF(QPointF(4440, 4320), QSizeF(pixels[line] * 15)))
            << line;
    }
}

TEST_F(ConstructionTest, BuildWhileShortIsRefusedSilently) {
    SelectLine(0);
    Click(ConstructionWindow().EtiBuild);
    EXPECT_EQ(BarStocks(), (Figures{"100", "200", "100", "50"}));
    // The refused order keeps the selection, the list and the price, starts no build timer and
    // shows no message box.
    EXPECT_EQ(ConstructionWindow().ListBuild.ListIndex(), 0);
    EXPECT_EQ(ListTexts().size(), 4);
    EXPECT_EQ(BarPrice(), (Figures{"100", "100", "500", "250"}));
    EXPECT_FALSE(ConstructionWindow().Model().MinBuild.Enabled());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ConstructionTest, BarrackIsPaidBuiltOver372TicksAndTheListComesBack) {
    // With these stocks, the BARRACK price of 100, 100, 500, 250 leaves 50, 150, 100, 50.
    SetStocks({"150", "250", "600", "300"});
    SelectLine(0);
    Click(ConstructionWindow().EtiBuild);
    Construction& c = ConstructionWindow();
    EXPECT_EQ(BarStocks(), (Figures{"50", "150", "100", "50"}));
    EXPECT_FALSE(BarWindow().FCost.Visible());
    EXPECT_EQ(ListTexts(), (QStringList{"RESEARCH CENTER", "OUTPOST", "WONDER"}));
    EXPECT_EQ(c.ListBuild.ListIndex(), -1);
    EXPECT_FALSE(c.ListBuild.Enabled() || c.EtiBuild.Enabled());
    EXPECT_TRUE(c.Shape1.Visible() && c.SCurrent.Visible());
    EXPECT_EQ(c.EtiInfo.Text(), "BARRACK\rUSED TO CREATE WAR FISHES");

    // The fill rests at 15 twips and grows 15 a tick: 30 after one tick, 5580 after 371.
    BuildTicks(1);
    EXPECT_FLOAT_EQ(c.SCurrent.Width(), 30);
    BuildTicks(370);
    EXPECT_FLOAT_EQ(c.SCurrent.Width(), 5580);
    EXPECT_TRUE(c.SCurrent.Visible());
    SelectLine(0);
    EXPECT_EQ(c.ListBuild.ListIndex(), -1) << "a disabled list takes no selection";

    // The 372nd tick completes the build. The fill hides and returns to 15, the list and BUILD
    // come back with nothing selected, and the build timer stops.
    BuildTicks(1);
    EXPECT_FALSE(c.Shape1.Visible() || c.SCurrent.Visible());
    EXPECT_FLOAT_EQ(c.SCurrent.Width(), 15);
    EXPECT_TRUE(c.ListBuild.Enabled() && c.EtiBuild.Enabled());
    EXPECT_EQ(c.ListBuild.ListIndex(), -1);
    EXPECT_FALSE(c.Model().MinBuild.Enabled());
    SelectLine(0);
    EXPECT_EQ(c.EtiInfo.Text(), "RESEARCH CENTER\rUSED TO ENABLE RESEARCH");
}

TEST_F(ConstructionTest, ProgressRepaintsOnlyTheFill) {
    SetStocks({"150", "250", "600", "300"});
    SelectLine(0);
    Click(ConstructionWindow().EtiBuild);
    // Grabs the stage once first, so the repaint region checked next comes from the single tick.
    game.GameStage().grab();
    BuildTicks(1);
    // The fill's rectangle is widened by 15 twips on each side before it becomes pixels, to allow
    // for rounding at its edges.
    const QRectF fill = game.GameStage().ToPixels(
        ConstructionWindow().SCurrent.RectInForm().adjusted(-15, -15, 15, 15));
    EXPECT_TRUE(fill.toAlignedRect().contains(game.GameStage().PendingRepaint().boundingRect()))
        << "a tick repaints more than the fill";
    EXPECT_FALSE(game.GameStage().PendingRepaint().isEmpty());
}

TEST_F(ConstructionTest, AClickOnTheBarAndBackClearsTheSelectionButKeepsThePrice) {
    SelectLine(1);
    Click(BarWindow(), QPointF(1200, 9000));
    EXPECT_EQ(runtime.ActiveForm(), &BarWindow());
    EXPECT_EQ(ConstructionWindow().ListBuild.ListIndex(), 1);
    Click(ConstructionWindow(), QPointF(9000, 9000));
    EXPECT_EQ(runtime.ActiveForm(), &ConstructionWindow());
    EXPECT_EQ(ConstructionWindow().ListBuild.ListIndex(), -1);
    EXPECT_EQ(ConstructionWindow().ImgBuild.Picture(), 0U);
    EXPECT_EQ(ConstructionWindow().EtiInfo.Text(), "");
    EXPECT_TRUE(BarWindow().FCost.Visible());
    EXPECT_EQ(BarPrice(), (Figures{"100", "50", "600", "300"}));
}

TEST_F(ConstructionTest, AConstructionCompletesWhileTheWindowIsHidden) {
    SetStocks({"150", "250", "600", "300"});
    SelectLine(2);
    Click(ConstructionWindow().EtiBuild);
    Click(ConstructionWindow().EtiBack);
    // The build timer runs while the window is hidden: after 100 ticks the fill is 1515 twips when
    // the window shows again.
    BuildTicks(100);
    Click(OverviewWindow().ImgConsCenter);
    Construction& c = ConstructionWindow();
    EXPECT_FLOAT_EQ(c.SCurrent.Width(), 15 + 100 * 15);
    EXPECT_EQ(c.EtiInfo.Text(), "") << "the activation clears the selection";
    Click(c.EtiBack);
    // 272 more ticks make 372 in all, which completes the OUTPOST and takes it off the list.
    BuildTicks(272);
    Click(OverviewWindow().ImgConsCenter);
    EXPECT_FALSE(c.Shape1.Visible() || c.SCurrent.Visible());
    EXPECT_TRUE(c.ListBuild.Enabled() && c.EtiBuild.Enabled());
    EXPECT_EQ(ListTexts(), (QStringList{"BARRACK", "RESEARCH CENTER", "WONDER"}));
}

TEST_F(ConstructionTest, AfterFourOrdersTheListIsEmptyAndSelectsNothing) {
    for (int order = 0; order < 4; ++order) {
        // Each order refills the stocks, builds the first line still listed and waits 1116 ticks.
        // The list loses one line per completion, so four orders empty it.
        SetStocks({"5000", "5000", "5000", "5000"});
        SelectLine(0);
        Click(ConstructionWindow().EtiBuild);
        BuildTicks(1116);
    }
    Construction& c = ConstructionWindow();
    EXPECT_TRUE(ListTexts().isEmpty());
    EXPECT_TRUE(c.ListBuild.Enabled());
    // On an empty list the selection stays at -1, and BUILD starts no build timer.
    SelectLine(0);
    EXPECT_EQ(c.ListBuild.ListIndex(), -1);
    Click(c.EtiBuild);
    EXPECT_FALSE(c.Model().MinBuild.Enabled());
}

}  // namespace
}  // namespace torvella
