// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "monkey/ScriptedRandom.h"
#include "rules/SeaweedBed.h"
#include "tests/CaseName.h"

namespace torvella {
namespace {

// The cases in this table fit a stroke at x = 1, 11, 21 and so on, up to the width rounded to
// whole twips; lastX is the x of the final stroke.
struct BedCase {
    const char* what;
    double width;
    std::size_t strokes;
    std::int32_t lastX;
};

class SeaweedBedWidthTest : public ::testing::TestWithParam<BedCase> {};

TEST_P(SeaweedBedWidthTest, OneStrokeEveryTenTwipsAcrossTheWholeWidth) {
    ScriptedRandom random({0.1F, 0.9F, 0.7F, 0.2F, 0.6F});
    const auto strokes = SeaweedBed::Grow(GetParam().width, random);
    ASSERT_EQ(strokes.size(), GetParam().strokes);
    EXPECT_EQ(strokes.front().x, 1);
    EXPECT_EQ(strokes.back().x, GetParam().lastX);
}

// For example, 7080.4 rounds to 7080, giving 708 strokes that end at 7071, while 7080.6 rounds to
// 7081, giving 709 strokes that end at 7081.
INSTANTIATE_TEST_SUITE_P(Widths, SeaweedBedWidthTest,
                         ::testing::Values(BedCase{"the title", 7080, 708, 7071},
                                           BedCase{"the stage", 15360, 1536, 15351},
                                           BedCase{"a fraction rounding down", 7080.4, 708, 7071},
                                           BedCase{"a fraction rounding up", 7080.6, 709, 7081},
                                           BedCase{"a wide window", 40000, 4000, 39991}),
                         tests::CaseName());

// The expected heights fit this trace: the first stroke is 1000, then each draw below 0.5 steps up
// by 50 and each draw of 0.5 or more steps down by 50, so 0.0, 0.49, 0.5, 0.99 and 0.3 give +, +,
// -, -, +.
TEST(SeaweedBedTest, HeightWalksInStepsOf50FromA1000TwipsStart) {
    ScriptedRandom random({0.0F, 0.49F, 0.5F, 0.99F, 0.3F});
    const auto strokes = SeaweedBed::Grow(60, random);
    std::vector<std::int32_t> heights;
    heights.reserve(strokes.size());
    for (const auto& stroke : strokes) {
        heights.push_back(stroke.height);
    }
    EXPECT_EQ(heights, (std::vector<std::int32_t>{1000, 1050, 1100, 1050, 1000, 1050}));
}

TEST(SeaweedBedTest, CapHoldsAt5000AndAStepDownLeaves4950) {
    ScriptedRandom upward({0.0F});
    const auto climbing = SeaweedBed::Grow(2000, upward);
    // With every draw at 0.0, stroke 80 reaches 1000 + 50 × 80 = 5000, and later strokes stay
    // there.
    EXPECT_EQ(climbing[80].height, 5000);
    EXPECT_EQ(climbing[81].height, 5000);
    EXPECT_EQ(climbing.back().height, 5000);

    std::vector<float> upThenDown(90, 0.0F);
    upThenDown.push_back(0.75F);
    ScriptedRandom turning(upThenDown);
    const auto turned = SeaweedBed::Grow(1000, turning);
    EXPECT_EQ(turned[90].height, 5000);
    // The stored height is held at 5000 rather than running on past it, so the first step down
    // after 90 upward draws lands on 4950 and not below the cap.
    EXPECT_EQ(turned[91].height, 4950);
}

TEST(SeaweedBedTest, HeightHasNoLowerLimit) {
    ScriptedRandom downward({0.9F});
    const auto strokes = SeaweedBed::Grow(15360, downward);
    // With every draw at 0.9, stroke 20 comes to 1000 - 50 × 20 = 0, and stroke 1535 comes to
    // -75750.
    EXPECT_EQ(strokes[20].height, 0);
    EXPECT_EQ(strokes.back().height, 1000 - 50 * 1535);
}

}  // namespace
}  // namespace torvella
