// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>

#include "tests/windows/GameFixture.h"
#include "windows/SeaweedBed.h"

namespace torvella {
namespace {

struct BedCase {
    double width;
    std::size_t strokes;
    std::int32_t lastX;
};

class SeaweedBedWidth : public ::testing::TestWithParam<BedCase> {};

TEST_P(SeaweedBedWidth, OneStrokeEveryTenTwipsAcrossTheWholeWidth) {
    ScriptedRandom random({0.1F, 0.9F, 0.7F, 0.2F, 0.6F});
    const auto strokes = SeaweedBed::Grow(GetParam().width, random);
    ASSERT_EQ(strokes.size(), GetParam().strokes);
    EXPECT_EQ(strokes.front().x, 1);
    EXPECT_EQ(strokes.back().x, GetParam().lastX);
}

INSTANTIATE_TEST_SUITE_P(Widths, SeaweedBedWidth,
                         ::testing::Values(BedCase{7080, 708, 7071}, BedCase{15360, 1536, 15351},
                                           BedCase{7080.4, 708, 7071}, BedCase{7080.6, 709, 7081},
                                           BedCase{40000, 4000, 39991}));

TEST(SeaweedBed, HeightWalksInStepsOf50FromA1000TwipsStart) {
    ScriptedRandom random({0.0F, 0.49F, 0.5F, 0.99F, 0.3F});
    const auto strokes = SeaweedBed::Grow(60, random);
    std::vector<std::int32_t> heights;
    for (const auto& stroke : strokes) {
        heights.push_back(stroke.height);
    }
    EXPECT_EQ(heights, (std::vector<std::int32_t>{1000, 1050, 1100, 1050, 1000, 1050}));
}

TEST(SeaweedBed, CapHoldsAt5000AndAStepDownLeaves4950) {
    ScriptedRandom upward({0.0F});
    const auto climbing = SeaweedBed::Grow(2000, upward);
    EXPECT_EQ(climbing[80].height, 5000);
    EXPECT_EQ(climbing[81].height, 5000);
    EXPECT_EQ(climbing.back().height, 5000);

    std::vector<float> upThenDown(90, 0.0F);
    upThenDown.push_back(0.75F);
    ScriptedRandom turning(upThenDown);
    const auto turned = SeaweedBed::Grow(1000, turning);
    EXPECT_EQ(turned[90].height, 5000);
    EXPECT_EQ(turned[91].height, 4950);
}

TEST(SeaweedBed, HeightHasNoLowerLimit) {
    ScriptedRandom downward({0.9F});
    const auto strokes = SeaweedBed::Grow(15360, downward);
    EXPECT_EQ(strokes[20].height, 0);
    EXPECT_EQ(strokes.back().height, 1000 - 50 * 1535);
}

using TitreTest = GameFixture;

TEST_F(TitreTest, StartShowsTheTitleAloneWithItsBackgroundDrawn) {
    EXPECT_TRUE(TitreWindow().Visible());
    EXPECT_EQ(runtime.ActiveForm(), &TitreWindow());
    EXPECT_FALSE(IsLoaded("Bar") || IsLoaded("Overview"));
    EXPECT_EQ(random.randomized, 1);
    EXPECT_TRUE(game.TitleStage().isVisible());
    EXPECT_FALSE(game.GameStage().isVisible());
    EXPECT_EQ(game.TitleStage().windowTitle(), "TORVELLA II");

    const QImage pixels = game.TitleStage().grab().toImage();
    const QPoint bottomLeft = Pixel(TitreWindow(), QPointF(60, 6075 - 300));
    EXPECT_EQ(pixels.pixelColor(bottomLeft), QColor(0, 75, 0));
    const QPoint openWater = Pixel(TitreWindow(), QPointF(60, 300));
    EXPECT_EQ(pixels.pixelColor(openWater), QColor(0, 0, 64));
}

// A script whose first bubble is centred at (3540, 3000) in the title's twips.
TEST_F(TitreTest, BubblesAreLightBlueCirclesOfGrowingRadius) {
    forms::ManualClock bubbleClock;
    forms::Runtime bubbleRuntime(bubbleClock, [](int) {});
    std::vector<float> numbers(708, 0.9F);
    numbers.push_back(0.5F);
    numbers.push_back(3000.0F / 6075.0F);
    ScriptedRandom bubbles(numbers);
    Game bubbleGame(bubbleRuntime, bubbles, saveFolder.filePath("bubbles.json"));
    bubbleGame.Start();
    Titre& titre = bubbleRuntime.Forms().Get<Titre>("Titre");
    const QImage pixels = bubbleGame.TitleStage().grab().toImage();
    const QPoint rim = Pixel(titre, QPointF(3540 + 100, 3000));
    int brightest = 0;
    for (int dx = -2; dx <= 2; ++dx) {
        const QColor colour = pixels.pixelColor(rim + QPoint(dx, 0));
        if (colour.blue() > 200) {
            brightest = std::max(brightest, colour.red());
        }
    }
    EXPECT_GT(brightest, 100) << "no light-blue rim beside the first bubble's centre";
    EXPECT_EQ(pixels.pixelColor(Pixel(titre, QPointF(3540, 3000))), QColor(0, 0, 64));
}

TEST_F(TitreTest, ClicksOnTheNameOrTheBackgroundDoNothing) {
    Click(TitreWindow().Label1);
    Click(TitreWindow(), QPointF(300, 2500));
    EXPECT_TRUE(TitreWindow().Visible());
    EXPECT_FALSE(IsLoaded("Bar"));
    EXPECT_TRUE(ends.empty());
}

}  // namespace
}  // namespace torvella
