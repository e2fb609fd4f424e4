// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "rules/ConstructionCenter.h"
#include "rules/ProgressTrack.h"
#include "rules/ResourceCenter.h"
#include "rules/RuntimeError.h"
#include "tests/CaseName.h"

namespace torvella {
namespace {

// Taken from the two centres that use ProgressTrack, so the edge cases follow their widths if
// those change.
constexpr float kConstruction = ConstructionCenter::kTrackWidth;
constexpr float kOrder = ResourceCenter::kTrackWidth;

// Show makes both shapes visible without moving the fill. Grow(15) takes the fill from the start
// width to 30, so the start width is 15. Reset hides both shapes and returns the fill to the start
// width.
TEST(ProgressTrackTest, ShowsGrowsAndHidesAgainAtTheStartWidth) {
    ProgressTrack progress(kConstruction);
    EXPECT_FALSE(progress.Shape1Visible || progress.SCurrentVisible);
    EXPECT_EQ(progress.SCurrentWidth, ProgressTrack::kStartWidth);

    progress.Show();
    EXPECT_TRUE(progress.Shape1Visible && progress.SCurrentVisible);
    EXPECT_EQ(progress.SCurrentWidth, ProgressTrack::kStartWidth);
    progress.Grow(15.0F);
    EXPECT_EQ(progress.SCurrentWidth, 30.0F);
    EXPECT_TRUE(progress.Shape1Visible && progress.SCurrentVisible);

    progress.Reset();
    EXPECT_FALSE(progress.Shape1Visible || progress.SCurrentVisible);
    EXPECT_EQ(progress.SCurrentWidth, ProgressTrack::kStartWidth);
}

// The track's width, the fill set before growing, the growth step, and whether Full must hold
// afterwards.
struct EdgeCase {
    const char* what;
    float shape1Width;
    float from;
    float growth;
    bool full;
};

class ProgressTrackEdgeTest : public ::testing::TestWithParam<EdgeCase> {};

// The fill is compared unrounded: landing exactly on the track's width completes it, and
// the nearest float below does not.
TEST_P(ProgressTrackEdgeTest, IsFullFromTheTrackWidthOn) {
    // The fill is written directly so that it can start just short of the width without a run of
    // Grow calls.
    const EdgeCase& c = GetParam();
    ProgressTrack progress(c.shape1Width);
    progress.SCurrentWidth = c.from;
    progress.Grow(c.growth);
    EXPECT_EQ(progress.Full(), c.full) << c.from << " + " << c.growth;
}

// Full holds once the fill is at least the track width. Five short plus 30 passes it, 35 short
// plus 30 stays five short, and the nextafter cases stay one float below the width with no growth.
INSTANTIATE_TEST_SUITE_P(
    Widths, ProgressTrackEdgeTest,
    ::testing::Values(
        EdgeCase{"construction reaching its width", kConstruction, kConstruction - 15.0F, 15.0F,
                 true},
        EdgeCase{"construction one short", kConstruction, kConstruction - 16.0F, 15.0F, false},
        EdgeCase{"construction one float below", kConstruction, std::nextafter(kConstruction, 0.0F),
                 0.0F, false},
        EdgeCase{"construction reaching it by a small step", kConstruction, kConstruction - 5.0F,
                 5.0F, true},
        EdgeCase{"order passing its width", kOrder, kOrder - 5.0F, 30.0F, true},
        EdgeCase{"order five short", kOrder, kOrder - 35.0F, 30.0F, false},
        EdgeCase{"order one float below", kOrder, std::nextafter(kOrder, 0.0F), 0.0F, false},
        EdgeCase{"order reaching it by half a twip", kOrder, kOrder - 0.5F, 0.5F, true}),
    tests::CaseName());

// The fill overflows to infinity, and Grow must throw a RuntimeError with FloatingPointFault
// instead of storing it. The try and catch check the error's code, which EXPECT_THROW alone cannot
// check.
TEST(ProgressTrackTest, AFillGrowingPastTheLargestFloatIsARunTimeError) {
    ProgressTrack progress(kConstruction);
    progress.SCurrentWidth = std::numeric_limits<float>::max();
    try {
        progress.Grow(std::numeric_limits<float>::max());
        FAIL() << "an infinite fill was accepted";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.code(), RuntimeError::Code::FloatingPointFault);
    }
}

}  // namespace
}  // namespace torvella
