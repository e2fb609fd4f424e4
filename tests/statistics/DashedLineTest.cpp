// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <vector>

#include "statistics/DashedLine.h"
#include "tests/CaseName.h"

namespace torvella {
namespace {

// pattern alternates drawn and skipped lengths, starting with a drawn one, and repeats along the
// whole line.
struct DashCase {
    const char* what;
    QPolygonF line;
    std::vector<double> pattern;
    QVector<QLineF> dashes;
};

class DashedLineTest : public ::testing::TestWithParam<DashCase> {};

TEST_P(DashedLineTest, CutsThePatternAlongTheLine) {
    QVector<QLineF> dashes;
    // Cut appends into the vector given to it, which starts empty here.
    DashedLine::Cut(GetParam().line, GetParam().pattern, dashes);
    EXPECT_EQ(dashes, GetParam().dashes);
}

// For 24 units with {8, 4}: drawn 0–8, gap to 12, drawn 12–20, gap 20–24, so two dashes; at a
// corner the dash carries its unused 2 units onto the next side, then the gap runs to 6 and the
// last dash is cut at 10 where the line ends; a single point or a line of no length gives no dash.
INSTANTIATE_TEST_SUITE_P(
    Lines, DashedLineTest,
    ::testing::Values(
        DashCase{"a straight line",
                 QPolygonF({QPointF(0, 0), QPointF(24, 0)}),
                 {8, 4},
                 {QLineF(0, 0, 8, 0), QLineF(12, 0, 20, 0)}},
        // The dash that meets a corner goes on past it, as a pen's would.
        DashCase{"a corner within a dash",
                 QPolygonF({QPointF(0, 0), QPointF(6, 0), QPointF(6, 10)}),
                 {8, 4},
                 {QLineF(0, 0, 6, 0), QLineF(6, 0, 6, 2), QLineF(6, 6, 6, 10)}},
        DashCase{"dash, gap, dot, gap",
                 QPolygonF({QPointF(0, 0), QPointF(0, 20)}),
                 {8, 4, 2, 4},
                 {QLineF(0, 0, 0, 8), QLineF(0, 12, 0, 14), QLineF(0, 18, 0, 20)}},
        DashCase{"a single point", QPolygonF({QPointF(3, 3)}), {8, 4}, {}},
        DashCase{"a line of no length", QPolygonF({QPointF(3, 3), QPointF(3, 3)}), {8, 4}, {}}),
    tests::CaseName());

}  // namespace
}  // namespace torvella
