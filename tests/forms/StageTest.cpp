// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMenuBar>
#include <QPointer>

#include "forms/Colour.h"
#include "forms/Label.h"
#include "forms/Shape.h"
#include "tests/CaseName.h"
#include "tests/forms/FormsFixture.h"

namespace torvella::forms {
namespace {

using StageTest = FormsFixture;

// 1500, 750 twips maps to 100, 50 pixels, so the design runs at 15 twips a pixel at scale 1.
TEST_F(StageTest, OpensAtTheDesignSizeOnAScreenThatHoldsIt) {
    EXPECT_EQ(stage.size(), QSize(1024, 768));
    EXPECT_DOUBLE_EQ(stage.Scale(), 1.0);
    EXPECT_EQ(stage.ToPixels(QPointF(1500, 750)), QPointF(100, 50));
}

// The display name is changed only around the construction and then put back, so other tests keep
// theirs. The title must have been taken at construction.
TEST_F(StageTest, IsTitledWithTheApplicationsDisplayName) {
    const QString before = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Forms Test"));
    const Stage named(runtime, QSize(1500, 1500), TestColours::kLetterbox);
    QGuiApplication::setApplicationDisplayName(before);
    EXPECT_EQ(named.windowTitle(), "Forms Test");
}

// 15360 by 23040 twips is 1024 by 1536 pixels at scale 1, taller than the test screen. Half of
// that, 512 by 768, fits.
TEST_F(StageTest, OpensScaledDownWhenTheScreenIsSmaller) {
    Stage tall(runtime, QSize(15360, 23040), TestColours::kLetterbox);
    EXPECT_EQ(tall.size(), QSize(512, 768));
    EXPECT_DOUBLE_EQ(tall.Scale(), 0.5);
}

// One window size with the scale and pixel positions the stage must give it.
struct Fit {
    const char* what;
    QSize window;
    double scale;
    QPointF origin;  // where the design's top-left corner lands, in pixels
    QPointF pixel;   // where the point (1500, 750) twips lands
};

class StageFitTest : public FormsFixture, public ::testing::WithParamInterface<Fit> {};

// `ToTwips` must undo `ToPixels` exactly at every case's scale.
TEST_P(StageFitTest, ScalesUniformlyAndLetterboxesTheRest) {
    stage.resize(GetParam().window);
    EXPECT_DOUBLE_EQ(stage.Scale(), GetParam().scale);
    EXPECT_EQ(stage.ToPixels(QPointF(0, 0)), GetParam().origin);
    EXPECT_EQ(stage.ToPixels(QPointF(1500, 750)), GetParam().pixel);
    EXPECT_EQ(stage.ToTwips(GetParam().pixel), QPointF(1500, 750));
}

// Take "wider" at 2048 by 768: the height binds at 768 / 768 = 1. The design's 1024 pixels are
// centred in 2048, leaving 512 on each side, so the origin is 512, 0 and the point is at 612, 50.
// In "taller", the 300 spare rows split 150 above and below.
INSTANTIATE_TEST_SUITE_P(
    Windows, StageFitTest,
    ::testing::Values(Fit{"design size", {1024, 768}, 1.0, {0, 0}, {100, 50}},
                      Fit{"twice the design", {2048, 1536}, 2.0, {0, 0}, {200, 100}},
                      Fit{"wider", {2048, 768}, 1.0, {512, 0}, {612, 50}},
                      Fit{"taller", {1024, 1068}, 1.0, {0, 150}, {100, 200}},
                      Fit{"half the design", {512, 384}, 0.5, {0, 0}, {50, 25}}),
    tests::CaseName());

// The stage carries a menu bar with one menu from the start of each test.
class StageMenuBarTest : public FormsFixture {
  protected:
    StageMenuBarTest() {
        bar->addMenu(QStringLiteral("&Game"));
        stage.CarryMenuBar(*bar);
    }
    // The bar's own preferred height is what the tests expect the stage to reserve above the
    // design.
    int BarHeight() const { return bar->sizeHint().height(); }

    // The `QPointer` turns null if the bar is deleted elsewhere, rather than dangling.
    QPointer<QMenuBar> bar = new QMenuBar;
};

// With exactly the bar's height added, the design keeps scale 1 and starts below the bar. Both
// mappings carry that offset.
TEST_F(StageMenuBarTest, TheDesignLiesUnderTheBarAtItsOwnScale) {
    ASSERT_GT(BarHeight(), 0);
    stage.resize(1024, 768 + BarHeight());
    EXPECT_EQ(stage.MenuBarHeight(), BarHeight());
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 1024, BarHeight()));
    EXPECT_DOUBLE_EQ(stage.Scale(), 1.0);
    EXPECT_EQ(stage.ToPixels(QPointF(0, 0)), QPointF(0, BarHeight()));
    EXPECT_EQ(stage.ToTwips(QPointF(100, 50 + BarHeight())), QPointF(1500, 750));
}

// The label at 0, 0 twips lies just under the bar. A click 5 pixels below the bar must be mapped
// past the bar to reach it.
TEST_F(StageMenuBarTest, AClickUnderTheBarReachesTheControlThere) {
    RecordingForm& form = ShownForm("F", QRect(0, 0, kStageWidth, kStageHeight));
    auto& label = form.Add<Label>(form, QRect(0, 0, 1500, 600), "GO", Sans(), 0x00FFFFFF,
                                  Qt::AlignLeft, false);
    label.Click = form.Logs("Go");
    stage.resize(1024, 768 + BarHeight());
    QTest::mouseClick(&stage, Qt::LeftButton, Qt::NoModifier, QPoint(5, BarHeight() + 5));
    EXPECT_EQ(log.back(), "F.Go");
}

// At 1024 by 768 the bar takes rows from the design, so its scale drops below 1. Hiding the bar
// gives back full scale and origin 0, 0, and showing it restores the earlier scale.
TEST_F(StageMenuBarTest, HidingTheBarGivesItsRoomBackToTheDesign) {
    stage.resize(1024, 768);
    const double withBar = stage.Scale();
    EXPECT_LT(withBar, 1.0);
    stage.ShowMenuBar(false);
    EXPECT_EQ(stage.MenuBarHeight(), 0);
    EXPECT_DOUBLE_EQ(stage.Scale(), 1.0);
    EXPECT_EQ(stage.ToPixels(QPointF(0, 0)), QPointF(0, 0));
    stage.ShowMenuBar(true);
    EXPECT_DOUBLE_EQ(stage.Scale(), withBar);
}

// A window half the bar's height leaves no rows for the design, so the scale is 0.
TEST_F(StageMenuBarTest, AWindowLowerThanItsBarLeavesTheDesignNoRoom) {
    stage.resize(1024, BarHeight() / 2);
    EXPECT_DOUBLE_EQ(stage.Scale(), 0.0);
}

// The test screen's 768 rows hold the bar and the design. The width keeps the 4:3 aspect of the
// remaining rows. With a bar of 30 pixels, for example, the design gets 738 rows and the window
// 984 by 768.
TEST_F(StageMenuBarTest, OpensFittedWithTheBarAboveTheDesign) {
    ShownForm("F", QRect(0, 0, kStageWidth, kStageHeight));
    const int designHeight = 768 - BarHeight();
    EXPECT_EQ(stage.size(), QSize(designHeight * 4 / 3, 768));
    // Whole pixels across bind the scale.
    EXPECT_DOUBLE_EQ(stage.Scale(), stage.width() / 1024.0);
}

// While the bar is shown it is the window's first accessible child, ahead of the form's label.
// Hidden, it is left out and the label is the only child.
TEST_F(StageMenuBarTest, AssistiveTechnologyMeetsTheBarFirstWhileItIsShown) {
    RecordingForm& form = ShownForm("F", QRect(0, 0, kStageWidth, kStageHeight));
    form.Add<Label>(form, QRect(0, 0, 1500, 600), "GO", Sans(), 0x00FFFFFF, Qt::AlignLeft, false);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&stage);
    ASSERT_EQ(window->childCount(), 2);
    EXPECT_EQ(window->child(0)->role(), QAccessible::MenuBar);
    EXPECT_EQ(window->indexOfChild(window->child(1)), 1);
    stage.ShowMenuBar(false);
    ASSERT_EQ(window->childCount(), 1);
    EXPECT_EQ(window->child(0)->text(QAccessible::Name), QStringLiteral("GO"));
}

// Asking for full screen before any form is shown must not show the window. It takes effect once
// the first form shows it.
TEST_F(StageMenuBarTest, FullScreenWaitsForTheWindowToBeShown) {
    stage.SetFullScreen(true);
    EXPECT_FALSE(stage.isVisible());
    ShownForm("F", QRect(0, 0, kStageWidth, kStageHeight));
    EXPECT_TRUE(stage.isFullScreen());
    stage.SetFullScreen(false);
    EXPECT_FALSE(stage.isFullScreen());
}

// At 2048 by 1036 the height binds at 1036 / 768, about 1.349. 2900 twips is 100 twips left of the
// label's edge at 3000, so that click must miss, and the one at 3100 must hit.
TEST_F(StageTest, APressAtAPixelReachesTheControlUnderItAtAnyScale) {
    RecordingForm& form = ShownForm("F", QRect(0, 0, kStageWidth, kStageHeight));
    auto& label = form.Add<Label>(form, QRect(3000, 1500, 1500, 600), "GO", Sans(), 0x00FFFFFF,
                                  Qt::AlignLeft, false);
    label.Click = form.Logs("Go");
    stage.resize(2048, 1036);  // an uneven scale, with bands left and right
    const QPointF inside = stage.ToPixels(QPointF(3100, 1600));
    const QPointF leftOfIt = stage.ToPixels(QPointF(2900, 1600));
    QTest::mouseClick(&stage, Qt::LeftButton, Qt::NoModifier, leftOfIt.toPoint());
    EXPECT_TRUE(log.empty() || log.back() != "F.Go");
    QTest::mouseClick(&stage, Qt::LeftButton, Qt::NoModifier, inside.toPoint());
    EXPECT_EQ(log.back(), "F.Go");
}

// Closing the stage ends the program once, with status 0. Work dispatched after that must not run.
TEST_F(StageTest, ACloseRequestEndsTheProgramWithStatusZero) {
    ShownForm("F", QRect(0, 0, kStageWidth, kStageHeight));
    stage.close();
    EXPECT_EQ(ends, std::vector<int>{0});
    runtime.Dispatch([this] { log.push_back("ran"); });
    EXPECT_TRUE(log.empty() || log.back() != "ran");
}

TEST_F(StageTest, PaintsLabelsAndShapesInTheirColoursOnTheFormsBackground) {
    RecordingForm& form = ShownForm("F", QRect(0, 0, kStageWidth, kStageHeight));
    // A full block fills its whole cell, so its middle is the pure fore colour.
    form.Add<Label>(form, QRect(1500, 1500, 3000, 600), QString(QChar(0x2588)), Sans(24),
                    0x0000FFFF, Qt::AlignLeft, true);
    // 6000, 1500 twips at 1500 by 750 covers pixels 400 to 499 across and 100 to 149 down. So 450,
    // 125 is its middle, the two corners lie on its outline, and 500, 150 is the first pixel past
    // it.
    form.Add<Shape>(form, QRectF(6000, 1500, 1500, 750), 0x000000FF, 0x00FF0000, true);
    const QImage pixels = stage.grab().toImage();
    const QRectF block = stage.ToPixels(form.Children()[0]->Geometry());
    EXPECT_EQ(QColor(pixels.pixel(block.center().toPoint())), QColor(255, 255, 0));
    EXPECT_EQ(QColor(pixels.pixel(450, 125)), QColor(255, 0, 0));  // fill
    EXPECT_EQ(QColor(pixels.pixel(400, 100)), QColor(0, 0, 255));  // top-left corner: outline
    EXPECT_EQ(QColor(pixels.pixel(499, 149)), QColor(0, 0, 255));  // bottom-right: outline
    EXPECT_EQ(QColor(pixels.pixel(500, 150)), QColor(TestColours::kBack));  // just outside
}

// At 2048 by 768 the design is 1024 pixels wide, centred with 512-pixel bands. x 100 and 1900 fall
// in the bands, and x 1024 falls on the grey shape.
TEST_F(StageTest, LetterboxesInItsColourAroundTheForms) {
    RecordingForm& form = ShownForm("F", QRect(0, 0, kStageWidth, kStageHeight));
    form.Add<Shape>(form, QRectF(0, 0, kStageWidth, kStageHeight), 0x00808080, 0x00808080, true);
    stage.resize(2048, 768);
    const QImage pixels = stage.grab().toImage();
    EXPECT_EQ(QColor(pixels.pixel(100, 400)), QColor(TestColours::kLetterbox));
    EXPECT_EQ(QColor(pixels.pixel(1024, 400)), QColor(128, 128, 128));
    EXPECT_EQ(QColor(pixels.pixel(1900, 400)), QColor(TestColours::kLetterbox));
}

// Loading a form does not show the window. It shows with the first form shown, stays while any
// shown form remains, and hides with the last.
TEST_F(StageTest, ShowsItsWindowWithItsFirstFormAndHidesItWithTheLast) {
    RecordingForm& bar = LoadedForm("Bar", QRect(12000, 0, 3360, 11520));
    RecordingForm& screen = LoadedForm("Screen", QRect(0, 0, 12000, 11520));
    EXPECT_FALSE(stage.isVisible());
    bar.Show();
    screen.Show();
    EXPECT_TRUE(stage.isVisible());
    screen.Hide();
    EXPECT_TRUE(stage.isVisible());
    bar.Hide();
    EXPECT_FALSE(stage.isVisible());
}

// The window icon waits for the title's first frame: the work must come after that frame,
// from the event loop, and only once.
TEST_F(StageTest, RunsTheWorkSetForAfterTheFirstFrameOnceThatFrameIsOut) {
    // The work is set before any form shows. A frame rendered by `grab` alone must not run it. It
    // runs at the next event processing, and later frames do not run it again.
    int runs = 0;
    stage.AfterFirstFrame([&runs] { ++runs; });
    ShownForm("F", QRect(0, 0, kStageWidth, kStageHeight));
    stage.grab();
    EXPECT_EQ(runs, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
    stage.grab();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace torvella::forms
