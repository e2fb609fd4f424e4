// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "rules/EconomyHistory.h"
#include "rules/NumberText.h"
#include "tests/CaseName.h"
#include "tests/rules/RulesGame.h"

namespace torvella {
namespace {

using MarkKind = EconomyHistory::MarkKind;

// A mark as the table writes it: its kind, subject and time.
using MarkSeen = std::tuple<MarkKind, std::int32_t, std::int64_t>;

// Only the times are kept, so the cases compare when points were taken, not what figures they
// hold.
std::vector<std::int64_t> PointTimes(const EconomyHistory& history) {
    std::vector<std::int64_t> times;
    for (const EconomyHistory::Point& point : history.Points()) {
        times.push_back(point.at);
    }
    return times;
}

// The other mark fields, such as income, are dropped, so the cases compare kind, subject and time
// only.
std::vector<MarkSeen> MarksSeen(const EconomyHistory& history) {
    std::vector<MarkSeen> marks;
    for (const EconomyHistory::Mark& mark : history.Marks()) {
        marks.emplace_back(mark.kind, mark.subject, mark.at);
    }
    return marks;
}

// Delivering at once hands the payment to the listeners before play goes on.
void OrderClownFish(RulesGame& game, std::int16_t resource) {
    game.resource.Label1_Click(resource);
    game.resource.ImgAnemon_Click();
    game.world.Events().Deliver();
}

// A saved game of an older format, its history begun where it is taken up, or one with a
// history of its own; the income due after msToIncome.
SavedGame Kept(const EconomyHistory& history, std::int32_t msToIncome) {
    // The stocks are fixed texts; MsToIncome decides when the first income falls due after the
    // restore.
    SavedGame game;
    game.Stocks = {"1000", "2000", "3000", "4000"};
    game.History = history;
    game.MsToIncome = msToIncome;
    return game;
}

// The 7000 ms passed before the restore must not show in the continued history; Start(true) then
// tells a continued start.
void Continue(RulesGame& game, const SavedGame& kept) {
    game.Pass(7000);
    game.world.Restore(kept);
    game.Start(true);
}

// Builds a history with points at 0 and elapsed - 20000, every series span set to 1; for example
// 500000 gives points at 0 and 480000.
EconomyHistory KeptUntil(std::int64_t elapsed) {
    const EconomyHistory::Span span{.first = 1, .low = 1, .high = 1};
    std::vector<EconomyHistory::Point> points = {{.at = 0}, {.at = elapsed - 20000}};
    points[0].series.fill(span);
    points[1].series.fill(span);
    // The case using this history still expects FromNewGame() to be true, matching the true passed
    // here.
    return EconomyHistory::FromParts(points, {}, {}, true, elapsed);
}

struct RecordingCase {
    std::string what;
    std::function<void(RulesGame&)> play;
    std::vector<std::int64_t> points;
    std::vector<MarkSeen> marks;
    // elapsed and fromNewGame default to 0 and true, so the new-game cases can leave them out.
    std::int64_t elapsed = 0;
    bool fromNewGame = true;
};

class HistoryRecordingTest : public ::testing::TestWithParam<RecordingCase> {};

// The bar's income tick counts from its load, when the program starts; the history's
// times from the start of the game, in game time.
TEST_P(HistoryRecordingTest, RecordsEveryTickAndMarkAtTheGamesTime) {
    RulesGame game;
    GetParam().play(game);
    // The history is read from a full Take(), so it checks what a saved game would hold.
    const EconomyHistory taken = game.world.Take().History;
    EXPECT_EQ(PointTimes(taken), GetParam().points);
    EXPECT_EQ(MarksSeen(taken), GetParam().marks);
    EXPECT_EQ(taken.Elapsed(), GetParam().elapsed);
    EXPECT_EQ(taken.FromNewGame(), GetParam().fromNewGame);
    // A recording with no problem reports no fault.
    EXPECT_EQ(taken.Fault(), std::nullopt);
    ASSERT_FALSE(taken.Points().empty());
    // No stock changes after the last tick in these cases, so the final point must still match the
    // ledger.
    EXPECT_EQ(taken.Points().back().series[0].first, NumberText::Read(game.ledger.Stock(0)))
        << "the last point holds the figures as they stood at its tick";
}

INSTANTIATE_TEST_SUITE_P(
    Games, HistoryRecordingTest,
    ::testing::Values(RecordingCase{"ticks with payments between",
                                    [](RulesGame& g) {
                                        // Passing time before Start counts: history times start
                                        // from the bar's load, not from Start.
                                        g.Pass(5000);
                                        g.Start(false);
                                        g.Play(10000);
                                        // The payment is marked at 15000, that is 5000 before
                                        // Start plus 10000 of play.
                                        OrderClownFish(g, 1);
                                        g.Play(25000);
                                        // The first order's raise was marked at 36400, 21400 after
                                        // its payment; this one raises at 40000 + 21400 = 61400.
                                        OrderClownFish(g, 3);
                                        g.Play(25000);
                                    },
                                    // The game starts where the bar's income tick
                                    // started counting, 5 s before it is told.
                                    {0, 30000, 60000},
                                    {{MarkKind::Paid, 0, 15000},
                                     {MarkKind::Raised, 1, 36400},
                                     {MarkKind::Paid, 0, 40000},
                                     {MarkKind::Raised, 3, 61400}},
                                    65000},
                      RecordingCase{"a pause across a tick",
                                    [](RulesGame& g) {
                                        g.Start(false);
                                        g.Play(10000);
                                        g.world.TogglePause();
                                        // The 100000 ms of pause add nothing: game time is 10000 +
                                        // 20000 = 30000, which gives the single tick at 30000.
                                        g.Play(100000);
                                        g.world.TogglePause();
                                        g.Play(20000);
                                    },
                                    {0, 30000},
                                    {},
                                    30000},
                      RecordingCase{"x4",
                                    [](RulesGame& g) {
                                        g.Start(false);
                                        g.world.SetSpeed(4);
                                        // 30000 ms of real time at x4 is 120000 of game time, so
                                        // points fall every 30000 of it.
                                        g.Play(30000);
                                    },
                                    {0, 30000, 60000, 90000, 120000},
                                    {},
                                    120000},
                      RecordingCase{"a continued format 2 game",
                                    [](RulesGame& g) {
                                        // A format 2 history begins where it is taken up;
                                        // MsToIncome 10000 puts the next points at 10000 and
                                        // 40000, and FromNewGame is false.
                                        Continue(g, Kept(EconomyHistory::Partial(), 10000));
                                        g.Play(40000);
                                    },
                                    {0, 10000, 40000},
                                    {},
                                    40000,
                                    false},
                      RecordingCase{"a format 2 game continued right at its tick",
                                    [](RulesGame& g) {
                                        // With MsToIncome 0 the income is due at the moment of
                                        // take-up, yet only one point is listed at 0.
                                        Continue(g, Kept(EconomyHistory::Partial(), 0));
                                        g.Play(30000);
                                    },
                                    {0, 30000},
                                    {},
                                    30000,
                                    false},
                      RecordingCase{"a continued game with a history",
                                    [](RulesGame& g) {
                                        // The kept history ends at 500000 with a point at 480000;
                                        // 10000 more brings points at 510000 and 540000, and the
                                        // payment falls at 520000.
                                        Continue(g, Kept(KeptUntil(500000), 10000));
                                        g.Play(20000);
                                        OrderClownFish(g, 0);
                                        g.Play(20000);
                                    },
                                    {0, 480000, 510000, 540000},
                                    {{MarkKind::Paid, 0, 520000}},
                                    540000}),
    tests::CaseName());

TEST(HistoryRecorderTest, ANewGameBeginsWithTheStartFiguresAtItsStartWhateverTheTitleTook) {
    RulesGame game;
    // Three seconds pass before Start, and the history still holds a single point at 0 with the
    // start figures.
    game.Pass(3000);
    game.Start(false);
    const EconomyHistory& history = game.world.History();
    ASSERT_EQ(PointTimes(history), std::vector<std::int64_t>{0});
    EXPECT_TRUE(history.FromNewGame());
    for (std::size_t i = 0; i < Ledger::kResources; ++i) {
        // Series i holds resource i's stock, read through first, and series kResources + i its
        // income, read through high.
        EXPECT_EQ(history.Points()[0].series[i].first, NumberText::Read(Ledger::kStartStocks[i]));
        EXPECT_EQ(history.Points()[0].series[Ledger::kResources + i].high,
                  NumberText::Read(Ledger::kStartIncomes[i]));
    }
}

// A listener that subscribes after the world hears each IncomeTick once its point, with the
// current stocks, is already in the history.
TEST(HistoryRecorderTest, ListenersAfterTheWorldFindTheTickAlreadyInTheHistory) {
    RulesGame game;
    game.Start(false);
    std::vector<bool> found;
    const auto listening = game.world.Events().Subscribe([&](const GameEvent& event) {
        if (event.Is<GameEvent::IncomeTick>()) {
            const EconomyHistory::Point& last = game.world.History().Points().back();
            found.push_back(last.at == event.at &&
                            last.series[1].first == NumberText::Read(game.ledger.Stock(1)));
        }
    });
    game.Play(kIncomeTick * 2);
    EXPECT_EQ(found, std::vector<bool>({true, true}));
}

TEST(HistoryRecorderTest, CompletionsAndRaisesAreMarkedWithTheirMilestones) {
    RulesGame game;
    game.Start(false);
    for (std::size_t i = 0; i < Ledger::kResources; ++i) {
        game.ledger.Stock(i) = "9000";
    }
    // Index 0 is the BARRACK building of the earlier case; with 9000 in every stock it is paid
    // for.
    game.construction.ListBuild.ListIndex = 0;
    game.construction.ListBuild_Click();
    game.construction.EtiBuild_Click();
    OrderClownFish(game, 2);
    // Four income ticks are enough for both the build and the order to finish.
    game.Play(kIncomeTick * 4);
    ASSERT_FALSE(game.construction.MinBuild.Enabled());

    const EconomyHistory& history = game.world.History();
    std::vector<std::pair<MarkKind, std::int32_t>> kinds;
    for (const EconomyHistory::Mark& mark : history.Marks()) {
        kinds.emplace_back(mark.kind, mark.subject);
    }
    // Both payments come first, then the order's raise of resource 2, and the build's completion
    // last.
    EXPECT_EQ(kinds, (std::vector<std::pair<MarkKind, std::int32_t>>{{MarkKind::Paid, 0},
                                                                     {MarkKind::Paid, 0},
                                                                     {MarkKind::Raised, 2},
                                                                     {MarkKind::Built, 1}}));
    // The raise mark holds the income as it stands after the raise.
    EXPECT_EQ(history.Marks()[2].income, NumberText::Read(game.ledger.Income(2)));
    // The Reached slots list buildings first, then one per resource after
    // kMilestoneBuildings.size().
    EXPECT_EQ(history.Reached()[0], history.Marks()[3].at) << "BARRACK";
    EXPECT_EQ(history.Reached()[EconomyHistory::kMilestoneBuildings.size() + 2],
              history.Marks()[2].at)
        << "CORAL's first raise";
    // Nothing else was built, so the second building slot has no time.
    EXPECT_FALSE(history.Reached()[1].has_value());
}

// The saved game taken up again records on as the game it was taken from does.
TEST(HistoryRecorderTest, AContinuedGameRecordsInStepWithTheOneItWasTakenFrom) {
    RulesGame left;
    left.Pass(4000);
    left.Start(false);
    // The order falls 1234 ms after the third tick, so the saved game holds both an unfinished
    // order and a partly run income tick.
    left.Play(kIncomeTick * 3 + 1234);
    OrderClownFish(left, 0);
    const SavedGame kept = left.world.Take();

    RulesGame next;
    // next has played much longer than left before the restore; the restore must wipe out that
    // difference.
    next.Play(kIncomeTick * 7 + 55);
    next.world.Restore(kept);
    EXPECT_EQ(next.world.Take(), kept);
    next.Start(true);
    left.Play(kIncomeTick * 2);
    next.Play(kIncomeTick * 2);
    // After two more income ticks on each, the two histories must be identical.
    EXPECT_EQ(next.world.Take().History, left.world.Take().History);
}

}  // namespace
}  // namespace torvella
