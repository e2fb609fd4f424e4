// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "rules/ProgressTrack.h"
#include "rules/RuntimeError.h"

namespace torvella {
namespace {

TEST(ProgressTrackTest, ShowsGrowsAndHidesAgainAtTheStartWidth) {
    ProgressTrack progress(5595.0F);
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

struct EdgeCase {
    float shape1Width;
    float from;
    float growth;
    bool full;
};

class ProgressTrackEdge : public ::testing::TestWithParam<EdgeCase> {};

// The fill is compared unrounded: landing exactly on the track's width completes it, and
// the nearest float below does not.
TEST_P(ProgressTrackEdge, IsFullFromTheTrackWidthOn) {
    const EdgeCase& c = GetParam();
    ProgressTrack progress(c.shape1Width);
    progress.SCurrentWidth = c.from;
    progress.Grow(c.growth);
    EXPECT_EQ(progress.Full(), c.full) << c.from << " + " << c.growth;
}

INSTANTIATE_TEST_SUITE_P(
    Widths, ProgressTrackEdge,
    ::testing::Values(EdgeCase{5595.0F, 5580.0F, 15.0F, true},
                      EdgeCase{5595.0F, 5579.0F, 15.0F, false},
                      EdgeCase{5595.0F, std::nextafter(5595.0F, 0.0F), 0.0F, false},
                      EdgeCase{5595.0F, 5590.0F, 5.0F, true},
                      EdgeCase{3200.0F, 3195.0F, 30.0F, true},
                      EdgeCase{3200.0F, 3165.0F, 30.0F, false},
                      EdgeCase{3200.0F, std::nextafter(3200.0F, 0.0F), 0.0F, false},
                      EdgeCase{3200.0F, 3199.5F, 0.5F, true}));

TEST(ProgressTrackTest, AFillGrowingPastTheLargestFloatIsARunTimeError) {
    ProgressTrack progress(5595.0F);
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
