// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "rules/EconomyHistory.h"
#include "rules/NumberText.h"
#include "tests/CaseName.h"

namespace torvella {
namespace {

using Point = EconomyHistory::Point;
using Mark = EconomyHistory::Mark;
using MarkKind = EconomyHistory::MarkKind;
using Span = EconomyHistory::Span;

// The game's income interval in milliseconds; the long game below advances time in steps of it.
constexpr std::int64_t kTick = Ledger::kIncomeTickMs;
// One hour in milliseconds (60 * 60 * 1000), used to size the long game.
constexpr std::int64_t kHour = 3600000;

// Record takes figures as text, so each figure is written by NumberText first; entry i of figures
// becomes entry i of the texts.
Ledger::Texts TextsOf(const std::array<double, Ledger::kResources>& figures) {
    Ledger::Texts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = NumberText::Write(figures[i]);
    }
    return texts;
}

// The figures of a long game that swing: stocks that grow and now and then fall to a low or
// leap to a high that nothing else comes near, incomes that rise in steps.
class SwingingEconomy {
  public:
    // Advances every resource by one income tick. The stock gains its income less a random cost
    // from 0 to 199. About one draw in 100000 throws the stock to a far low or high, and about one
    // in 5000 raises the income by 25 for good. The fixed seed and this exact order of draws
    // decide every figure, so reordering the draws changes the whole game.
    void Step(std::mt19937& random) {
        for (std::size_t i = 0; i < Ledger::kResources; ++i) {
            stocks[i] += incomes[i] - static_cast<double>(random() % 200);
            if (random() % 100000 == 0) {
                // mt19937 yields values up to 2^32 - 1, so the leap lands as far as about ±4.29e9,
                // well beyond what the steady steps reach.
                stocks[i] = (random() % 2 == 0 ? -1 : 1) * static_cast<double>(random());
            }
            if (random() % 5000 == 0) {
                incomes[i] += 25;
            }
        }
    }
    // Four starting figures per array; any resource beyond the fourth would start at zero.
    std::array<double, Ledger::kResources> stocks = {100, 200, 100, 50};
    std::array<double, Ledger::kResources> incomes = {50, 50, 50, 25};
};

// Each series' lowest and highest figure over everything recorded.
struct Extremes {
    // Indexed by history series: stocks take the first kResources entries and incomes the next
    // kResources, the same layout the expected last point uses further down.
    std::array<double, EconomyHistory::kSeries> low{};
    std::array<double, EconomyHistory::kSeries> high{};

    // Starting at +inf and -inf lets the first figure taken become both the low and the high.
    Extremes() {
        low.fill(std::numeric_limits<double>::infinity());
        high.fill(-std::numeric_limits<double>::infinity());
    }
    void Take(const SwingingEconomy& economy) {
        for (std::size_t i = 0; i < Ledger::kResources; ++i) {
            Take(i, economy.stocks[i]);
            Take(Ledger::kResources + i, economy.incomes[i]);
        }
    }
    void Take(std::size_t series, double figure) {
        low[series] = std::min(low[series], figure);
        high[series] = std::max(high[series], figure);
    }
};

// Ten thousand hours of income ticks, with payments, raises and the four buildings between:
// at every moment the bound holds, and at the end the whole game is still there at one
// resolution, from its first figures to the last, with every series' lowest and highest.
TEST(EconomyHistoryMergingTest, ATenThousandHourGameKeepsItsEndsAndExtremesWithinTheBound) {
    // The number of income ticks in 10000 hours; 10000 * kHour is 3.6e10, well inside int64.
    constexpr std::int64_t kTicks = 10000 * kHour / kTick;
    // A fixed seed gives every run the same swings, so a failure can be repeated.
    std::mt19937 random(20261214U);
    SwingingEconomy economy;
    Extremes extremes;
    EconomyHistory history;
    // The opening record at time 0; its first figures must survive all later merging.
    history.Record(0, TextsOf(economy.stocks), TextsOf(economy.incomes));
    extremes.Take(economy);
    // Copied by value, because later recording merges points and would change what a reference
    // into Points() shows.
    const Point first = history.Points().front();
    // Slot 0 counts payments, and slot 1 + r counts raises of resource r; the same layout is
    // summed from the marks at the end.
    std::array<std::int32_t, 1 + Ledger::kResources> marked{};
    double lastRaise = 0;
    for (std::int64_t tick = 1; tick <= kTicks; ++tick) {
        const std::int64_t at = tick * kTick;
        economy.Step(random);
        extremes.Take(economy);
        history.Record(at, TextsOf(economy.stocks), TextsOf(economy.incomes));
        // Payments come 100 ms, raises 200 ms and completions 300 ms after their tick. At tick 21,
        // for example, the payment at +100 precedes the raise at +200, so marks are recorded in
        // time order.
        if (tick % 3 == 0) {
            history.MarkPaid(at + 100);
            ++marked[0];
        }
        if (tick % 7 == 0) {
            const auto resource = static_cast<std::size_t>(random() % Ledger::kResources);
            // The raise's income is the tick number, so it only grows, and the last one is the
            // income a merged raise must keep.
            lastRaise = static_cast<double>(tick);
            history.MarkRaised(at + 200, resource, lastRaise);
            ++marked.at(1 + resource);
        }
        // Once each quarter of the game a building is completed, with subjects 1, 2, 3 and 4 in
        // turn.
        if (tick % (kTicks / 4) == 0) {
            history.MarkBuilt(at + 300, static_cast<std::int32_t>(tick / (kTicks / 4)));
        }
        // The bounds are checked after every step, not only at the end, and the tick is named on
        // failure.
        ASSERT_LE(history.Points().size(), EconomyHistory::kMostPoints) << tick;
        ASSERT_LE(history.Marks().size(), EconomyHistory::kMostMarks) << tick;
    }
    // Elapsed time runs 300 ms past the last tick, so it covers every mark made at that tick, the
    // latest of which sits at +300.
    history.SetElapsed(kTicks * kTick + 300);
    // The streamed Fault()->Text() is evaluated only when the assertion fails, that is, only when
    // a fault is present.
    ASSERT_EQ(history.Fault(), std::nullopt) << history.Fault()->Text();

    const std::vector<Point>& points = history.Points();
    // The first point still begins at 0 and keeps the game's first figures, though later ticks'
    // lows and highs may have merged into it.
    EXPECT_EQ(points.front().at, 0);
    for (std::size_t i = 0; i < EconomyHistory::kSeries; ++i) {
        EXPECT_EQ(points.front().series[i].first, first.series[i].first) << i;
    }
    // The last point is the final tick alone: each span's first, low and high all equal the final
    // figure.
    EXPECT_EQ(points.back(), (Point{.at = kTicks * kTick, .series = [&economy] {
                                        std::array<Span, EconomyHistory::kSeries> series{};
                                        for (std::size_t i = 0; i < Ledger::kResources; ++i) {
                                            const double s = economy.stocks[i];
                                            const double r = economy.incomes[i];
                                            series[i] = {s, s, s};
                                            series[Ledger::kResources + i] = {r, r, r};
                                        }
                                        return series;
                                    }()}));
    // Across all points, the least low and the greatest high of each series must equal the true
    // extremes of the game, so merging keeps the lowest low and the highest high.
    for (std::size_t i = 0; i < EconomyHistory::kSeries; ++i) {
        const auto lowest = std::min_element(
            points.begin(), points.end(),
            [i](const Point& a, const Point& b) { return a.series[i].low < b.series[i].low; });
        const auto highest = std::max_element(
            points.begin(), points.end(),
            [i](const Point& a, const Point& b) { return a.series[i].high < b.series[i].high; });
        EXPECT_EQ(lowest->series[i].low, extremes.low[i]) << "series " << i;
        EXPECT_EQ(highest->series[i].high, extremes.high[i]) << "series " << i;
    }
    // Merged on one grid: no point stands for much more than its share of the game.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // Neighbouring points lie at most 4 * Elapsed() / 1024 apart. With 3.6e10 + 300 ms
        // elapsed, that is 140625001 ms, about 39 hours.
        EXPECT_LE(points[i + 1].at - points[i].at, 4 * history.Elapsed() / 1024) << i;
    }

    // A merged mark stands for several events through its count, so counts are summed back into
    // the same layout as marked.
    std::array<std::int32_t, 1 + Ledger::kResources> counted{};
    std::vector<std::int32_t> built;
    for (const Mark& mark : history.Marks()) {
        if (mark.kind == MarkKind::Built) {
            built.push_back(mark.subject);
        } else {
            // at() throws on a subject outside the array rather than writing past it.
            counted.at(mark.kind == MarkKind::Paid ? 0 : 1 + mark.subject) += mark.count;
        }
    }
    EXPECT_EQ(counted, marked) << "every payment and raise is counted in a mark";
    // Completions are never merged: exactly four remain, one per building, in time order.
    EXPECT_EQ(built, std::vector<std::int32_t>({1, 2, 3, 4})) << "no completion is merged";
    // The search runs from the back, so it finds the latest raise mark.
    const auto raise = std::find_if(history.Marks().rbegin(), history.Marks().rend(),
                                    [](const Mark& m) { return m.kind == MarkKind::Raised; });
    // Even after many raises have merged into it, that mark carries the income of the last raise,
    // which is the tick number it was made at.
    EXPECT_EQ(raise->income, lastRaise) << "a merged raise holds the income it rose to last";
}

// A second record at the same time replaces the point's first figure and widens its low and high.
// Series 0 goes 10 then 12, giving first 12, low 10 and high 12. Series 7, the fourth income, goes
// 4 then 5.
TEST(EconomyHistoryMergingTest, AFigureRecordedAgainAtItsTimeTakesThePointsPlace) {
    EconomyHistory history;
    history.Record(5000, {"10", "20", "30", "40"}, {"1", "2", "3", "4"});
    history.Record(5000, {"12", "18", "30", "40"}, {"1", "2", "3", "5"});
    ASSERT_EQ(history.Points().size(), 1U);
    const Point& point = history.Points()[0];
    EXPECT_EQ(point.series[0], (Span{.first = 12, .low = 10, .high = 12}));
    EXPECT_EQ(point.series[1], (Span{.first = 18, .low = 18, .high = 20}));
    EXPECT_EQ(point.series[7], (Span{.first = 5, .low = 4, .high = 5}));
    EXPECT_EQ(history.Fault(), std::nullopt);
}

// A history with a point of each kind of span, a mark of each kind and two milestones.
struct Parts {
    // Unspoilt, these parts pass every check; each fault case changes one field so that a single
    // fault appears.
    std::vector<Point> points;
    std::vector<Mark> marks;
    EconomyHistory::Milestones reached{};
    bool fromNewGame = true;
    std::int64_t elapsed = 40000;

    Parts() {
        points = {{.at = 0}, {.at = 30000}};
        // Point 0 is flat at 100; point 1 has its first figure 150 lying between low -120 and high
        // 160.
        points[0].series.fill({.first = 100, .low = 100, .high = 100});
        points[1].series.fill({.first = 150, .low = -120, .high = 160});
        // The marks are in time order, and the completion and the raise share 20000 ms; the raise
        // of resource 2 stands for three raises.
        marks = {{.at = 10000, .kind = MarkKind::Paid},
                 {.at = 20000, .kind = MarkKind::Built, .subject = 1},
                 {.at = 20000, .kind = MarkKind::Raised, .subject = 2, .income = 75, .count = 3}};
        // Milestones 0 and 6 are reached at 20000 ms; the rest keep their zero-initialised value.
        reached[0] = 20000;
        reached[6] = 20000;
    }
    // Each call builds a new history through FromParts, so a case can spoil a field and build
    // again.
    EconomyHistory History() const {
        return EconomyHistory::FromParts(points, marks, reached, fromNewGame, elapsed);
    }
};

// spoil alters the parts, and reason is text that must appear somewhere in the fault's message.
struct HistoryFaultCase {
    std::string what;
    std::function<void(Parts&)> spoil;
    std::string reason;  // a part of the reason the player reads
};

class HistoryFaultTest : public ::testing::TestWithParam<HistoryFaultCase> {};

// Checking the unspoilt parts first shows that the fault comes from the spoil alone.
TEST_P(HistoryFaultTest, RefusesWhatRecordingCannotHaveMadeAndSaysWhy) {
    Parts parts;
    ASSERT_EQ(parts.History().Fault(), std::nullopt);
    GetParam().spoil(parts);
    const auto fault = parts.History().Fault();
    ASSERT_TRUE(fault.has_value());
    // A substring match, so the case's reason need only be part of the message.
    EXPECT_NE(fault->Text().find(GetParam().reason), std::string::npos) << fault->Text();
}

// For example, "points out of order" moves point 0 to 35000 ms, after point 1 at 30000 ms, so the
// fault names point 1. "a lowest above the first" sets a low of 151 over a first of 150.
INSTANTIATE_TEST_SUITE_P(
    Histories, HistoryFaultTest,
    ::testing::Values(
        HistoryFaultCase{"a negative time", [](Parts& p) { p.elapsed = -1; },
                         "the history's time, -1 ms"},
        HistoryFaultCase{"two points at one time", [](Parts& p) { p.points[1].at = 0; },
                         "history point 1 at 0 ms"},
        HistoryFaultCase{"points out of order", [](Parts& p) { p.points[0].at = 35000; },
                         "history point 1 at 30000 ms"},
        HistoryFaultCase{"a point before the game", [](Parts& p) { p.points[0].at = -5; },
                         "history point 0 at -5 ms"},
        HistoryFaultCase{"a point past the history's time", [](Parts& p) { p.elapsed = 29999; },
                         "history point 1 at 30000 ms"},
        HistoryFaultCase{"a lowest above the first",
                         [](Parts& p) { p.points[1].series[3].low = 151; },
                         "history point 1, series 3: 150, 151 and 160"},
        HistoryFaultCase{"a highest below the first",
                         [](Parts& p) { p.points[0].series[5].high = 99; },
                         "history point 0, series 5"},
        HistoryFaultCase{"a figure with a fraction",
                         [](Parts& p) { p.points[1].series[7].high = 160.5; },
                         "series 7: 150, -120 and 160.5"},
        HistoryFaultCase{
            "an endless figure",
            [](Parts& p) { p.points[1].series[0].high = std::numeric_limits<double>::infinity(); },
            "series 0: 150, -120 and inf"},
        HistoryFaultCase{"a figure that is no number",
                         [](Parts& p) {
                             // NaN as the first figure, with low and high both 0.
                             p.points[0].series[2] = {std::nan(""), 0, 0};
                         },
                         "series 2: nan"},
        HistoryFaultCase{"too many points",
                         [](Parts& p) {
                             // This makes kMostPoints + 1 points, copied from point 1, with times
                             // renumbered 0, 1, 2 and so on, so only their number is at fault.
                             p.points.resize(EconomyHistory::kMostPoints + 1, p.points[1]);
                             for (std::size_t i = 0; i < p.points.size(); ++i) {
                                 // Renumbering keeps the times strictly rising and within the
                                 // elapsed 40000 ms, so ordering and time checks cannot fault
                                 // first.
                                 p.points[i].at = static_cast<std::int64_t>(i);
                             }
                         },
                         "1025 points, more than 1024"},
        HistoryFaultCase{
            "too many marks",
            [](Parts& p) { p.marks.resize(EconomyHistory::kMostMarks + 1, p.marks[2]); },
            "1025 marks, more than 1024"},
        HistoryFaultCase{"marks out of order", [](Parts& p) { p.marks[0].at = 20001; },
                         "history mark 1 at 20000 ms comes before"},
        HistoryFaultCase{"a mark past the history's time", [](Parts& p) { p.marks[2].at = 40001; },
                         "history mark 2 at 40001 ms"},
        HistoryFaultCase{"a building of kind 0", [](Parts& p) { p.marks[1].subject = 0; },
                         "kind 0, which is not in the catalogue"},
        HistoryFaultCase{"a building of kind 8", [](Parts& p) { p.marks[1].subject = 8; },
                         "kind 8, which is not in the catalogue"},
        HistoryFaultCase{"a building completed twice",
                         [](Parts& p) { p.marks.push_back(p.marks[1]); },
                         "history mark 3 completes the building of kind 1 once more"},
        HistoryFaultCase{"a completion that stands for two", [](Parts& p) { p.marks[1].count = 2; },
                         "or as 2 marks"},
        HistoryFaultCase{"a raise of resource 4", [](Parts& p) { p.marks[2].subject = 4; },
                         "resource 4 to 75"},
        HistoryFaultCase{"a raise of a negative resource",
                         [](Parts& p) { p.marks[2].subject = -1; }, "resource -1"},
        HistoryFaultCase{"a raise to a fraction", [](Parts& p) { p.marks[2].income = 0.5; },
                         "to 0.5"},
        HistoryFaultCase{"a payment with an income", [](Parts& p) { p.marks[0].income = 3; },
                         "the income 3 where it has none"},
        HistoryFaultCase{"a payment with a subject", [](Parts& p) { p.marks[0].subject = 1; },
                         "the subject 1"},
        HistoryFaultCase{"a mark that stands for none", [](Parts& p) { p.marks[2].count = 0; },
                         "history mark 2 stands for 0 marks"},
        HistoryFaultCase{"a milestone past the history's time",
                         [](Parts& p) { p.reached[3] = 40001; }, "milestone 3 at 40001 ms"},
        HistoryFaultCase{"a milestone before the game", [](Parts& p) { p.reached[7] = -1; },
                         "milestone 7 at -1 ms"}),
    tests::CaseName());

// Whatever the history taken from a file, as long as it passed its checks, recording on
// from it never makes one that would not: here every mark and point the bounds allow.
TEST(EconomyHistoryMergingTest, AFullHistoryFromAFileRecordsOnWithinItsChecks) {
    // The parts are emptied and refilled with kMostPoints points and as many marks, making a
    // history that is full yet still passes its checks.
    Parts parts;
    parts.points.clear();
    parts.marks.clear();
    parts.reached = {};
    // The points stand at 0 to 1023 ms, each flat at 1. The marks alternate payments and raises of
    // resource 3, each with a count of the int32 maximum.
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(EconomyHistory::kMostPoints); ++i) {
        Point point{.at = i};
        point.series.fill({.first = 1, .low = 1, .high = 1});
        parts.points.push_back(point);
        parts.marks.push_back({.at = i,
                               .kind = i % 2 == 0 ? MarkKind::Paid : MarkKind::Raised,
                               .subject = i % 2 == 0 ? 0 : 3,
                               .count = std::numeric_limits<std::int32_t>::max()});
    }
    // 5000 ms lies past every point and mark time, up to 1023, so the time checks hold.
    parts.elapsed = 5000;
    EconomyHistory history = parts.History();
    ASSERT_EQ(history.Fault(), std::nullopt);
    // Recording at 6000 ms into a full history forces points to merge, and the payment forces
    // marks to merge into counts already at their largest.
    history.Record(6000, {"1", "2", "3", "4"}, {"5", "6", "7", "8"});
    history.MarkPaid(6000);
    ASSERT_EQ(history.Fault(), std::nullopt) << history.Fault()->Text();
    EXPECT_LE(history.Points().size(), EconomyHistory::kMostPoints);
    EXPECT_LE(history.Marks().size(), EconomyHistory::kMostMarks);
    // The front mark is a payment already at the int32 maximum, so any payment merged into it must
    // leave the count there.
    EXPECT_EQ(history.Marks().front().count, std::numeric_limits<std::int32_t>::max())
        << "a count stops at the largest rather than wrap";
}

}  // namespace
}  // namespace torvella
