// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <utility>

#include "tests/CaseName.h"
#include "tests/windows/GameFixture.h"

namespace torvella {
namespace {

class BarTest : public GameFixture {
  protected:
    // Every bar test starts in a new game, so the stocks begin at 100, 200, 100, 50.
    BarTest() { NewGame(); }

    // Pixels of a label's box that carry its text colour closely: the figure itself.
    static int PixelsOfColour(const QImage& image, const forms::Control& control, QColor colour) {
        // The label's rectangle is in twips of its form. Shifting it by the form's client origin
        // gives stage twips, which ToPixels turns into screen pixels, widened to whole pixels.
        const QRect box = control.OwnerForm()
                              .GetStage()
                              .ToPixels(control.RectInForm().translated(
                                  control.OwnerForm().ClientTwips().topLeft()))
                              .toAlignedRect();
        int count = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // A pixel counts when the sum of its three channel differences is under 30. Pure
                // white against pure red, for example, differs by 510 and never counts.
                count += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                                     std::abs(c.blue() - colour.blue()) <
                                 30
                             ? 1
                             : 0;
            }
        }
        return count;
    }

    // The first and last screen columns of white ink in the rows of a label's box.
    static std::pair<int, int> WhiteColumns(const QImage& image, const forms::Control& control) {
        const QRect box = control.OwnerForm()
                              .GetStage()
                              .ToPixels(control.RectInForm().translated(
                                  control.OwnerForm().ClientTwips().topLeft()))
                              .toAlignedRect();
        // First starts past the right edge and last at -1. A box with no white ink therefore
        // returns (width, -1), which fails the caller's width comparison.
        int first = image.width();
        int last = -1;
        // Rows are those of the box from its third pixel row down. Every column of the image is
        // scanned, so ink that spills out of the box still counts.
        for (int y = box.top() + 2; y <= box.bottom(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (QColor(image.pixel(x, y)).lightness() > 240) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        return {first, last};
    }
};

// Sets how a placement is compared. Box compares the whole rectangle, Left only the left edge,
// Right only the right edge, Centre only the horizontal centre. The top is compared in every case.
enum class Anchor { Box, Left, Right, Centre };

struct Placement {
    const char* name;
    // A plain function pointer filled by lambdas with no capture, so each placement finds its
    // control in whichever Bar the loop passes.
    forms::Control* (*control)(Bar&);
    // The design rectangle is x, y, width, height in twips of the bar.
    QRect design;
    Anchor anchor;
};

// Where each control of the bar stands, in twips of its container. A label that sizes
// itself to its text keeps the edge its alignment names; the others keep their whole box.
TEST_F(BarTest, EveryControlStandsAtItsPlace) {
    const std::vector<Placement> placements = {
        {"FCost",
         [](Bar& b) -> forms::Control* { return &b.FCost; },
         {120, 4080, 2295, 6615},
         Anchor::Box},
        {"COST",
         [](Bar& b) -> forms::Control* { return b.Label1[Bar::kCostHeading]; },
         {615, 840, 1080, 510},
         Anchor::Centre},
        {"EtiCost(3)",
         [](Bar& b) -> forms::Control* { return b.EtiCost[3]; },
         {1530, 5160, 630, 435},
         Anchor::Right},
        {"EtiCost(2)",
         [](Bar& b) -> forms::Control* { return b.EtiCost[2]; },
         {1320, 4080, 840, 435},
         Anchor::Right},
        {"EtiCost(1)",
         [](Bar& b) -> forms::Control* { return b.EtiCost[1]; },
         {1320, 3120, 840, 435},
         Anchor::Right},
        {"EtiCost(0)",
         [](Bar& b) -> forms::Control* { return b.EtiCost[0]; },
         {1320, 2040, 840, 435},
         Anchor::Right},
        {"Label1(7)",
         [](Bar& b) -> forms::Control* { return b.Label1[Bar::kSeashellCostName]; },
         {120, 4800, 1155, 300},
         Anchor::Left},
        {"Label1(6)",
         [](Bar& b) -> forms::Control* { return b.Label1[Bar::kCoralCostName]; },
         {120, 3720, 795, 300},
         Anchor::Left},
        {"Label1(5)",
         [](Bar& b) -> forms::Control* { return b.Label1[Bar::kGlassFishCostName]; },
         {120, 2760, 1350, 300},
         Anchor::Left},
        {"Label1(4)",
         [](Bar& b) -> forms::Control* { return b.Label1[Bar::kSeaWeedCostName]; },
         {120, 1800, 1170, 300},
         Anchor::Left},
        {"EXIT",
         [](Bar& b) -> forms::Control* { return b.EtiRess[4]; },
         {960, 10800, 750, 435},
         Anchor::Right},
        {"EtiRess(3)",
         [](Bar& b) -> forms::Control* { return b.EtiRess[3]; },
         {1860, 3480, 420, 435},
         Anchor::Right},
        {"EtiRess(2)",
         [](Bar& b) -> forms::Control* { return b.EtiRess[2]; },
         {1650, 2400, 630, 435},
         Anchor::Right},
        {"EtiRess(1)",
         [](Bar& b) -> forms::Control* { return b.EtiRess[1]; },
         {1320, 1440, 1005, 435},
         Anchor::Box},
        {"EtiRess(0)",
         [](Bar& b) -> forms::Control* { return b.EtiRess[0]; },
         {1665, 360, 630, 435},
         Anchor::Right},
        {"Label1(3)",
         [](Bar& b) -> forms::Control* { return b.Label1[Bar::kSeashellName]; },
         {120, 3120, 2295, 375},
         Anchor::Box},
        {"Label1(2)",
         [](Bar& b) -> forms::Control* { return b.Label1[Bar::kCoralName]; },
         {120, 2040, 2295, 375},
         Anchor::Box},
        {"Label1(1)",
         [](Bar& b) -> forms::Control* { return b.Label1[Bar::kGlassFishName]; },
         {120, 1080, 2295, 375},
         Anchor::Box},
        {"Label1(0)",
         [](Bar& b) -> forms::Control* { return b.Label1[Bar::kSeaWeedName]; },
         {120, 120, 2295, 375},
         Anchor::Box},
    };
    // The bar's client area starts at x 12825 of the stage and is 2535 twips wide by 11520 high.
    EXPECT_EQ(BarWindow().ClientTwips(), QRectF(12825, 0, 2535, 11520));
    for (const Placement& p : placements) {
        const QRectF at = p.control(BarWindow())->Geometry();
        EXPECT_EQ(at.top(), p.design.top()) << p.name;
        switch (p.anchor) {
            case Anchor::Box:
                EXPECT_EQ(at, QRectF(p.design)) << p.name;
                break;
            case Anchor::Left:
                EXPECT_EQ(at.left(), p.design.left()) << p.name;
                break;
            case Anchor::Right:
                // QRect::right() is left + width - 1, so the design's right edge is worked out as
                // left + width. For EtiCost(3) that is 1530 + 630 = 2160.
                EXPECT_DOUBLE_EQ(at.right(), p.design.left() + p.design.width()) << p.name;
                break;
            case Anchor::Centre:
                // For COST the design centre is 615 + 1080 / 2 = 1155.
                EXPECT_DOUBLE_EQ(at.center().x(), p.design.left() + p.design.width() / 2.0)
                    << p.name;
                break;
        }
    }
}

TEST_F(BarTest, StartsWithTheStocksAndTheCostPanelHidden) {
    EXPECT_EQ(BarStocks(), (Figures{"100", "200", "100", "50"}));
    EXPECT_EQ(BarWindow().EtiRess[4]->Text(), "EXIT");
    EXPECT_FALSE(BarWindow().FCost.Visible());
    EXPECT_TRUE(game.World().MinRess().Enabled());
    EXPECT_EQ(game.World().MinRess().Interval(), Ledger::kIncomeTickMs);
}

struct EndCase {
    const char* what;
    int index;
};

class BarEndTest : public BarTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(BarEndTest, AnyStockFigureOrExitEndsTheProgram) {
    Click(*BarWindow().EtiRess[GetParam().index]);
    // A single click must leave ends holding exactly one 0.
    EXPECT_EQ(ends, std::vector<int>{0});
    // One income tick after the end. Without it, the unchanged stocks below would prove nothing.
    Advance(kIncomeTick);
    EXPECT_EQ(BarStocks(), (Figures{"100", "200", "100", "50"})) << "no handler runs after the end";
}

INSTANTIATE_TEST_SUITE_P(EtiRess, BarEndTest,
                         ::testing::Values(EndCase{"sea weed", 0}, EndCase{"glass fish", 1},
                                           EndCase{"coral", 2}, EndCase{"seashell", 3},
                                           EndCase{"exit", 4}),
                         tests::CaseName());

TEST_F(BarTest, NamesHeadingPriceFiguresAndTheBareBarDoNothing) {
    OpenConstruction();
    SelectLine(0);
    ASSERT_TRUE(BarWindow().FCost.Visible());
    Bar& bar = BarWindow();
    const std::vector<forms::Control*> inert = {bar.Label1[Bar::kSeaWeedName],
                                                bar.Label1[Bar::kSeashellName],
                                                bar.Label1[Bar::kSeaWeedCostName],
                                                bar.Label1[Bar::kCostHeading],
                                                bar.EtiCost[0],
                                                bar.EtiCost[3],
                                                &bar.FCost};
    for (forms::Control* control : inert) {
        Click(*control);
    }
    // A click on a bare spot of the bar, below its controls.
    Click(bar, QPointF(200, 9000));
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(bar.FCost.Visible());
    // After all the clicks, the cost panel still shows the BARRACK price.
    EXPECT_EQ(BarPrice(), (Figures{"100", "100", "500", "250"}));
}

TEST_F(BarTest, ShownPriceColoursItsFiguresWhiteWhenCoveredAndRedWhenShort) {
    OpenConstruction();
    SelectLine(0);
    // The stage is rendered to an image, so the colours are checked as drawn and not as
    // properties.
    const QImage pixels = game.GameStage().grab().toImage();
    const QColor white(255, 255, 255);
    const QColor red(255, 0, 0);
    const auto& cost = BarWindow().EtiCost;
    // Against stocks of 100, 200, 100, 50, the BARRACK prices 100 and 100 are covered and 500 and
    // 250 are short. Each figure must show one colour and none of the other.
    for (int covered : {0, 1}) {
        EXPECT_GT(PixelsOfColour(pixels, *cost[covered], white), 20) << covered;
        EXPECT_EQ(PixelsOfColour(pixels, *cost[covered], red), 0) << covered;
    }
    for (int shortPart : {2, 3}) {
        EXPECT_GT(PixelsOfColour(pixels, *cost[shortPart], red), 20) << shortPart;
        EXPECT_EQ(PixelsOfColour(pixels, *cost[shortPart], white), 0) << shortPart;
    }
}

// The GLASS FISH stock keeps a fixed box that holds four digits; a longer figure shows
// whole, as wide as the same figure on the SEA WEED stock, still ending at the box's right.
TEST_F(BarTest, TheGlassFishStockShowsLongFiguresWhole) {
    const forms::Label& glassFish = *BarWindow().EtiRess[1];
    // The box's right edge in screen pixels. The white ink must end at or before it, and no more
    // than 4 pixels to its left.
    const int boxRight =
        Pixel(BarWindow(), QPointF(glassFish.Geometry().right(), glassFish.Top())).x();
    for (const char* figure : {"10000", "123456", "98765432"}) {
        SetStocks({figure, figure, "50", "50"});
        const QImage pixels = game.GameStage().grab().toImage();
        const auto [glassLeft, glassRight] = WhiteColumns(pixels, glassFish);
        const auto [weedLeft, weedRight] = WhiteColumns(pixels, *BarWindow().EtiRess[0]);
        // Both stocks show the same figure, so their ink widths must agree within a pixel. The SEA
        // WEED label is the yardstick for the figure's natural width.
        EXPECT_NEAR(glassRight - glassLeft, weedRight - weedLeft, 1) << figure;
        EXPECT_LE(glassRight, boxRight) << figure;
        EXPECT_GE(glassRight, boxRight - 4) << figure;
    }
}

TEST_F(BarTest, IncomeDoesNotRepaintAShortFigureWhite) {
    OpenConstruction();
    SelectLine(0);
    // Twenty income ticks raise the stocks, yet the CORAL price keeps its short colour. Only a new
    // selection of the line recolours it.
    Advance(20 * kIncomeTick);
    EXPECT_EQ(BarWindow().EtiCost[2]->ForeColour(), Module1::kShort);
    SelectLine(0);
    EXPECT_EQ(BarWindow().EtiCost[2]->ForeColour(), Module1::kCovered);
}

}  // namespace
}  // namespace torvella
