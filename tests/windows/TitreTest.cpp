// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <algorithm>

#include "tests/windows/GameFixture.h"

namespace torvella {
namespace {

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
    ManualAlarm bubbleClock;
    forms::Runtime bubbleRuntime([](int) {});
    std::vector<float> numbers(708, 0.9F);
    numbers.push_back(0.5F);
    numbers.push_back(3000.0F / 6075.0F);
    ScriptedRandom bubbles(numbers);
    Game bubbleGame(bubbleRuntime, bubbleClock, bubbles,
                    QFile::encodeName(saveFolder.filePath("bubbles.json")));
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

// Every step goes down: the bed sinks from 1000 twips to 0 at the 21st stroke (x = 201)
// and below it after that.
TEST_F(TitreTest, StrokesEndFlatSoABedOfNoHeightShowsNothing) {
    ManualAlarm sinkingClock;
    forms::Runtime sinkingRuntime([](int) {});
    ScriptedRandom sinking({0.9F});
    Game sinkingGame(sinkingRuntime, sinkingClock, sinking, QFile::encodeName(SavePath()));
    sinkingGame.Start();
    Titre& titre = sinkingRuntime.Forms().Get<Titre>("Titre");
    const QImage pixels = sinkingGame.TitleStage().grab().toImage();
    const double bottom = Titre::kClient.height();
    const QColor water(0, 0, 64);
    // Past the last stroke of some height and its half pen, the bottom row is open water.
    for (double x = 300; x < 5500; x += 15) {
        ASSERT_EQ(pixels.pixelColor(Pixel(titre, QPointF(x, bottom - 10))), water) << "x = " << x;
    }
    // The first stroke, 1000 twips tall, ends there and not half a pen above.
    EXPECT_EQ(pixels.pixelColor(Pixel(titre, QPointF(20, bottom - 1000 + 40))), QColor(0, 75, 0));
    EXPECT_EQ(pixels.pixelColor(Pixel(titre, QPointF(20, bottom - 1000 - 40))), water);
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
