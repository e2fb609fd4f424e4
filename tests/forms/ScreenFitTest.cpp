// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The arithmetic of the fit, on made-up screens and frames that the test platform cannot
// give a window; StageScreenTest checks the fit of a real framed window.

#include <gtest/gtest.h>

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSizeF>

#include "forms/ScreenFit.h"
#include "tests/CaseName.h"

namespace torvella::forms {
namespace {

// A fitting case: design and screenDesign in design units, the available area and frame margins in
// pixels, the expected whole-pixel size, and an optional bar height in pixels.
struct SizeCase {
    const char* what;
    QSizeF design;
    QSizeF screenDesign;
    QRect available;
    QMargins frame;
    QSize fitted;
    int barHeight = 0;
};

class ScreenFitSizeTest : public ::testing::TestWithParam<SizeCase> {};

// In the cases, the scale is how far screenDesign fits into the room left after the frame and bar.
// For example, 1366x768 less frame {1,30,1,1} leaves 1364x737, giving a scale of min(1.332,
// 0.9596). Applied to design, 1024 becomes 982.67, kept as 982. With a 25-pixel bar, 712/768 gives
// 949, and the height is 712 + 25. With no room left, the size is 1x1 plus any bar.
TEST_P(ScreenFitSizeTest, TakesTheLargestWholeWindowThatFits) {
    const SizeCase& fit = GetParam();
    EXPECT_EQ(
        ScreenFit::Fitted(fit.design, fit.screenDesign, fit.available, fit.frame, fit.barHeight),
        fit.fitted);
}

// The title's 472 x 405 pixels scale to 408 high as 407.99999999999994.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenFitSizeTest,
    ::testing::Values(
        SizeCase{"its own size", {1024, 768}, {1024, 768}, {0, 0, 1024, 768}, {}, {1024, 768}},
        SizeCase{"scaled up to the bound side",
                 {1024, 768},
                 {1024, 768},
                 {0, 0, 1920, 1080},
                 {},
                 {1440, 1080}},
        SizeCase{"the frame comes off the room",
                 {1024, 768},
                 {1024, 768},
                 {0, 0, 1366, 768},
                 {1, 30, 1, 1},
                 {982, 737}},
        SizeCase{"the scale of a window of the whole screen",
                 {472, 405},
                 {1024, 768},
                 {0, 0, 1366, 768},
                 {},
                 {472, 405}},
        SizeCase{"rounding loses no pixel of the bound side",
                 {472, 405},
                 {472, 405},
                 {0, 0, 1366, 408},
                 {},
                 {475, 408}},
        SizeCase{"no room left inside the frame",
                 {1024, 768},
                 {1024, 768},
                 {0, 0, 20, 20},
                 {15, 15, 15, 15},
                 {1, 1}},
        SizeCase{"a menu bar on a small screen, which does not scale",
                 {1024, 768},
                 {1024, 768},
                 {0, 0, 800, 600},
                 {},
                 {760, 600},
                 30},
        SizeCase{"a menu bar under a frame on a laptop",
                 {1024, 768},
                 {1024, 768},
                 {0, 0, 1366, 768},
                 {1, 30, 1, 1},
                 {949, 737},
                 25},
        SizeCase{"a menu bar on a wide screen takes room from the height only",
                 {1024, 768},
                 {1024, 768},
                 {0, 0, 1920, 1080},
                 {},
                 {1400, 1080},
                 30},
        SizeCase{"a menu bar taller than the room",
                 {1024, 768},
                 {1024, 768},
                 {0, 0, 640, 20},
                 {},
                 {1, 31},
                 30}),
    tests::CaseName());

// frame is the window's outer rectangle; kept is the top-left corner it should be moved to.
struct PlaceCase {
    const char* what;
    QRect frame;
    QRect available;
    QPoint kept;
};

class ScreenFitPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

// Worked case: a 800x600 frame at (700,300) on 1366x768 moves to (1366-800, 768-600) = (566,168).
// A frame larger than the area goes to the area's top-left. A frame on another screen keeps its y
// and comes to that screen's left edge.
TEST_P(ScreenFitPlaceTest, KeepsTheFrameInsideTheAvailableArea) {
    const PlaceCase& place = GetParam();
    EXPECT_EQ(ScreenFit::KeptInside(place.frame, place.available), place.kept);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenFitPlaceTest,
    ::testing::Values(
        PlaceCase{"inside stays", {100, 50, 800, 600}, {0, 0, 1366, 768}, {100, 50}},
        PlaceCase{
            "past the right and bottom edges", {700, 300, 800, 600}, {0, 0, 1366, 768}, {566, 168}},
        PlaceCase{"above and left of a panel", {-50, -20, 800, 600}, {0, 30, 1366, 738}, {0, 30}},
        PlaceCase{"larger than the area", {200, 100, 1400, 800}, {0, 0, 1366, 768}, {0, 0}},
        PlaceCase{
            "onto a screen to the right", {100, 50, 600, 400}, {1366, 0, 800, 600}, {1366, 50}}),
    tests::CaseName());

}  // namespace
}  // namespace torvella::forms
