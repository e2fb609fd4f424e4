// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QSet>
#include <cmath>
#include <limits>

#include "statistics/FigureText.h"
#include "statistics/GameTimeText.h"
#include "statistics/TimeAxis.h"
#include "statistics/ValueAxis.h"
#include "tests/statistics/Histories.h"

namespace torvella {
namespace {

using tests::kLargest;

// The axis text drops seconds past the hour, so 3725000 ms (1 h 2 min 5 s) reads 1:02 on the axis
// but 1:02:05 exact, and 59999 ms truncates to 0:59.
TEST(GameTimeTextTest, WritesMinutesAndSecondsBelowAnHourAndHoursAfter) {
    struct Case {
        std::int64_t ms;
        const char* axis;
        const char* exact;
    };
    for (const Case& c :
         {Case{0, "0:00", "0:00"}, Case{59999, "0:59", "0:59"}, Case{61000, "1:01", "1:01"},
          Case{3599999, "59:59", "59:59"}, Case{3600000, "1:00", "1:00:00"},
          Case{3725000, "1:02", "1:02:05"}, Case{360000000, "100:00", "100:00:00"}}) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(GameTimeText::Axis(c.ms), c.axis);
        EXPECT_EQ(GameTimeText::Exact(c.ms), c.exact);
    }
}

// Fit takes the most characters and the significant digits: 1234567 just fits in seven, while
// 12345678 needs eight and becomes 1.2e7 with two significant digits.
TEST(FigureTextTest, KeepsTheDigitsThatFitAndWritesAPowerOfTenOtherwise) {
    struct Case {
        double value;
        std::size_t most;
        int significant;
        const char* text;
    };
    for (const Case& c :
         {Case{1500, 7, 2, "1500"}, Case{-250, 7, 2, "-250"}, Case{1234567, 7, 2, "1234567"},
          Case{12345678, 7, 2, "1.2e7"}, Case{1e8, 7, 2, "1e8"}, Case{1.5e300, 7, 2, "1.5e300"},
          Case{-1.5e300, 7, 2, "-1.5e300"}, Case{kLargest, 16, 4, "1.798e308"},
          Case{0.5, 7, 2, "0.5"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FigureText::Fit(c.value, c.most, c.significant), c.text);
    }
}

// Every figure the history can hold gets a place on the axis, and never NaN, which would
// drop the line or the whole series from the chart.
TEST(ValueAxisTest, PlacesEveryFigureInsideTheAxis) {
    struct Case {
        const char* what;
        ValueAxis::Scale scale;
        std::vector<double> included;
        double value;
        double fraction;
    };
    // The infinity and NaN cases check values that the chart must still place.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto linear = ValueAxis::Scale::Linear;
    const auto log = ValueAxis::Scale::Logarithmic;
    for (const Case& c : {
             // With {100, 400} the linear axis runs from 0 to 400, so 100 sits at 0.25. The log
             // axis {10, 10000} spans three decades, so 100 sits at 1/3, and {1, kLargest} reaches
             // 1e309, putting 1e300 at 300/309.
             Case{"linear from zero", linear, {100, 400}, 100, 0.25},
             Case{"linear below zero", linear, {-100, 100}, 0, 0.5},
             Case{"the widest span", linear, {-kLargest, kLargest}, 0, 0.5},
             Case{"the largest figure", linear, {0, kLargest}, kLargest, 1},
             Case{"infinity as the largest", linear, {0, inf}, inf, 1},
             Case{"NaN at the bottom", linear, {0, 10, nan}, nan, 0},
             Case{"all zero", linear, {0, 0}, 0, 0},
             Case{"log by decades", log, {10, 10000}, 100, 1.0 / 3},
             Case{"log up to the largest", log, {1, kLargest}, 1e300, 300.0 / 309},
             Case{"log zero at the bottom", log, {0, 10, 1000}, 0, 0},
             Case{"log below zero at the bottom", log, {-50, 10, 1000}, -50, 0},
             Case{"log of nothing above zero", log, {-5, 0}, 0, 0},
         }) {
        SCOPED_TRACE(c.what);
        ValueAxis axis;
        for (const double value : c.included) {
            axis.Include(value);
        }
        axis.Settle(c.scale);
        EXPECT_NEAR(axis.Fraction(c.value), c.fraction, 1e-9);
        // Eight ticks are asked for, but one more is allowed; every tick must be finite, sorted
        // and placed inside the axis.
        const std::vector<double> ticks = axis.Ticks(8);
        ASSERT_FALSE(ticks.empty());
        EXPECT_LE(ticks.size(), 9U);
        for (const double tick : ticks) {
            EXPECT_TRUE(std::isfinite(tick)) << tick;
            EXPECT_GE(axis.Fraction(tick), 0);
            EXPECT_LE(axis.Fraction(tick), 1);
        }
        EXPECT_TRUE(std::is_sorted(ticks.begin(), ticks.end()));
    }
}

// Going from 0 to 1000 with at most five steps gives a step of 200, so both ends become ticks, six
// in all.
TEST(ValueAxisTest, LinearTicksAreRoundFiguresFromZero) {
    ValueAxis axis;
    axis.Include(0);
    axis.Include(1000);
    axis.Settle(ValueAxis::Scale::Linear);
    EXPECT_EQ(axis.Ticks(5), (std::vector<double>{0, 200, 400, 600, 800, 1000}));
}

// Past the hour the labels show no seconds: ticks a second apart there would read alike.
TEST(TimeAxisTest, TicksAreRoundTimesWithLabelsThatDiffer) {
    struct Case {
        std::int64_t start;
        std::int64_t end;
        std::int64_t most;
    };
    // The cases run from one tick's span to 40 days, and one crosses the hour; their ticks must be
    // whole seconds inside the span, within the count, with no two labels alike.
    for (const Case& c : {Case{0, 30000, 10}, Case{0, 600000, 10}, Case{3590000, 3700000, 20},
                          Case{0, 36000000, 10}, Case{0, 3600000LL * 24 * 40, 8}}) {
        SCOPED_TRACE(c.end);
        const TimeAxis axis(c.start, c.end);
        const std::vector<std::int64_t> ticks = axis.Ticks(c.most);
        ASSERT_FALSE(ticks.empty());
        EXPECT_LE(static_cast<std::int64_t>(ticks.size()), c.most);
        QSet<QString> labels;
        for (const std::int64_t tick : ticks) {
            EXPECT_GE(tick, c.start);
            EXPECT_LE(tick, c.end);
            EXPECT_EQ(tick % 1000, 0);
            labels.insert(GameTimeText::Axis(tick));
        }
        EXPECT_EQ(labels.size(), static_cast<qsizetype>(ticks.size()));
    }
}

// A span of no time is widened, so End is past Start and the only time in the span sits at
// fraction 0.
TEST(TimeAxisTest, ASpanOfNoTimeStillHasWidth) {
    const TimeAxis axis(5000, 5000);
    EXPECT_GT(axis.End(), axis.Start());
    EXPECT_DOUBLE_EQ(axis.Fraction(5000), 0);
}

}  // namespace
}  // namespace torvella
