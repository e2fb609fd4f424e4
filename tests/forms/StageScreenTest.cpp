// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs on two screens side by side, 1366 x 768 and 800 x 600, whose windows get a frame.

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "tests/forms/FormsFixture.h"

namespace torvella::forms {
namespace {

// These helpers judge where a shown stage lies on a named screen.
class StageScreenTest : public FormsFixture {
  protected:
    // Returns null when no screen has that name. The tests assert on the result, so a run without
    // that screen fails with a message instead of dereferencing null.
    static QScreen* ScreenNamed(const char* name) {
        for (QScreen* screen : QGuiApplication::screens()) {
            if (screen->name() == QLatin1String(name)) {
                return screen;
            }
        }
        return nullptr;
    }

    // The whole window lies in the available area, and one pixel more of the stage's
    // aspect would not: the scale is the largest that fits.
    static void ExpectFitted(const QWidget& window, const QScreen& screen) {
        const QRect available = screen.availableGeometry();
        const QRect frame = window.frameGeometry();
        EXPECT_TRUE(available.contains(frame))
            << "frame " << frame.width() << " x " << frame.height() << " at " << frame.x() << ", "
            << frame.y();
        // The frame differs from the geometry only if the window has a frame. Without one, the fit
        // would be judged on the client area alone.
        EXPECT_NE(frame, window.geometry()) << "the window got no frame";
        // A slack of one pixel in either direction means no larger scale would fit. At least one
        // side must touch the available area.
        const bool widthBound = frame.width() >= available.width() - 1;
        const bool heightBound = frame.height() >= available.height() - 1;
        EXPECT_TRUE(widthBound || heightBound)
            << "frame " << frame.width() << " x " << frame.height() << " leaves room";
    }

    // The frame's centre may be up to 2 pixels off in Manhattan distance, which allows for halving
    // odd sizes.
    static void ExpectCentred(const QWidget& window, const QScreen& screen) {
        const QPoint offCentre =
            window.frameGeometry().center() - screen.availableGeometry().center();
        EXPECT_LE(offCentre.manhattanLength(), 2);
    }
};

// The design plus a frame does not fit the 1366 by 768 screen's available area, so the stage opens
// below scale 1.
TEST_F(StageScreenTest, OpensAtTheLargestScaleWhoseWholeFrameFitsCentredOnItsScreen) {
    QScreen* laptop = ScreenNamed("laptop");
    ASSERT_NE(laptop, nullptr) << "run with offscreen-framed.json";
    ShownForm("F", QRect(0, 0, kStageWidth, kStageHeight));
    ASSERT_EQ(stage.screen(), laptop);
    ExpectFitted(stage, *laptop);
    ExpectCentred(stage, *laptop);
    EXPECT_LT(stage.Scale(), 1.0);
}

// The window's design of 7080 by 6075 twips is part of the full design size given as the last
// argument. It takes within 0.002 the scale that the full stage takes on the same screen.
TEST_F(StageScreenTest, AWindowMadeForPartOfTheScreenTakesTheScaleOfTheWholeScreen) {
    Stage title(runtime, QSize(7080, 6075), TestColours::kLetterbox,
                QSize(kStageWidth, kStageHeight));
    ShownForm("F", QRect(0, 0, kStageWidth, kStageHeight));
    title.show();
    EXPECT_NEAR(title.Scale(), stage.Scale(), 0.002);
    ExpectCentred(title, *title.screen());
}

// Moving the window onto the 800 by 600 screen must refit it there.
TEST_F(StageScreenTest, MovedToASmallerScreenItShrinksToStayWhole) {
    QScreen* small = ScreenNamed("small");
    ASSERT_NE(small, nullptr) << "run with offscreen-framed.json";
    ShownForm("F", QRect(0, 0, kStageWidth, kStageHeight));
    stage.move(small->geometry().topLeft() + QPoint(100, 50));
    ASSERT_EQ(stage.screen(), small);
    ExpectFitted(stage, *small);
}

// A size the player set by resizing survives hiding and showing again.
TEST_F(StageScreenTest, ShownAgainItKeepsTheSizeThePlayerGaveIt) {
    ShownForm("F", QRect(0, 0, kStageWidth, kStageHeight));
    stage.resize(640, 480);
    stage.hide();
    stage.show();
    EXPECT_EQ(stage.size(), QSize(640, 480));
}

}  // namespace
}  // namespace torvella::forms
