// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rules/GameEvents.h"
#include "tests/CaseName.h"
#include "tests/rules/RulesGame.h"

namespace torvella {
namespace {

// What a listener heard, each event as a word with its time.
struct Heard {
    // words and times grow together in operator(), so entry i of each belongs to the same event.
    std::vector<std::string> words;
    std::vector<std::int64_t> times;

    // Being callable with a GameEvent lets a Heard be passed to Subscribe; the tests wrap it in
    // std::ref so the calls land in the test's own variable, which is then read back.
    void operator()(const GameEvent& event) {
        words.push_back(Word(event));
        times.push_back(event.at);
    }

    // Turns the event's variant payload into the short text the expectations compare; for example
    // a Paid event with price {100, 100, 500, 250} gives "paid 100 100 500 250".
    static std::string Word(const GameEvent& event) {
        return std::visit(
            [](const auto& what) -> std::string {
                using Kind = std::decay_t<decltype(what)>;
                // Each branch is compiled only for its own alternative; an alternative not listed
                // falls through to the final branch, which then needs a why member.
                if constexpr (std::is_same_v<Kind, GameEvent::Started>) {
                    // The continued flag tells a saved game taken up ("continued") from a new one
                    // ("started"), as TellStart(true) shows below.
                    return what.continued ? "continued" : "started";
                } else if constexpr (std::is_same_v<Kind, GameEvent::Paid>) {
                    // The four price entries are written in index order 0 to 3, separated by
                    // single spaces.
                    return "paid " + std::to_string(what.price[0]) + " " +
                           std::to_string(what.price[1]) + " " + std::to_string(what.price[2]) +
                           " " + std::to_string(what.price[3]);
                } else if constexpr (std::is_same_v<Kind, GameEvent::ConstructionBegun>) {
                    return "begun " + what.building;
                } else if constexpr (std::is_same_v<Kind, GameEvent::ConstructionCompleted>) {
                    return "built " + what.building;
                } else if constexpr (std::is_same_v<Kind, GameEvent::OrderPlaced>) {
                    // The resource is written as its index, so resource 2 gives "ordered 2".
                    return "ordered " + std::to_string(what.resource);
                } else if constexpr (std::is_same_v<Kind, GameEvent::IncomeRaised>) {
                    // income is joined as text with no conversion, giving words such as "raised 2
                    // to 75".
                    return "raised " + std::to_string(what.resource) + " to " + what.income;
                } else if constexpr (std::is_same_v<Kind, GameEvent::IncomeTick>) {
                    return "tick";
                } else if constexpr (std::is_same_v<Kind, GameEvent::Paused>) {
                    return "paused";
                } else if constexpr (std::is_same_v<Kind, GameEvent::Resumed>) {
                    return "resumed";
                } else if constexpr (std::is_same_v<Kind, GameEvent::SpeedChanged>) {
                    // A rate of 4 gives "x4".
                    return "x" + std::to_string(what.rate);
                } else {
                    // The reason is written as its integer value; EndReason::Signal gives "ended
                    // 3" in the cases below.
                    return "ended " + std::to_string(static_cast<int>(what.why));
                }
            },
            event.what);
    }
};

// Post only queues an event; Deliver hands each queued event to every listener, in subscription
// order, before the next event is handed out.
TEST(GameEventsTest, EventsWaitForDeliveryThenReachEveryListenerInTheOrderTheySubscribed) {
    std::int64_t now = 7;
    // The clock reads now by reference, so moving now between the two posts changes the time each
    // post sees.
    GameEvents events([&now] { return now; });
    std::vector<std::string> order;
    // The returned subscription keeps the listener attached while it lives; the third test shows
    // that destroying one stops delivery.
    const auto first = events.Subscribe(
        [&](const GameEvent& event) { order.push_back("first " + Heard::Word(event)); });
    const auto second = events.Subscribe(
        [&](const GameEvent& event) { order.push_back("second " + Heard::Word(event)); });

    events.Post(GameEvent::IncomeTick{});
    now = 9;
    events.Post(GameEvent::Paused{});
    EXPECT_TRUE(order.empty()) << "nothing is heard before the handler has run to its end";
    EXPECT_TRUE(events.Waiting());

    // Delivery goes event by event: both listeners hear the tick before either hears the pause.
    events.Deliver();
    EXPECT_EQ(order, (std::vector<std::string>{"first tick", "second tick", "first paused",
                                               "second paused"}));
    EXPECT_FALSE(events.Waiting());
    // With the queue already empty, a second Deliver calls no listener.
    events.Deliver();
    EXPECT_EQ(order.size(), 4U) << "each event is delivered once";
}

// A post made from inside a listener goes to the back of the queue, and a Deliver called from
// inside a listener does not deliver it out of turn.
TEST(GameEventsTest, WhatAListenerPostsComesAfterWhatWasWaitingAndEveryoneHearsIt) {
    GameEvents events([] { return 0; });
    std::vector<std::string> order;
    const auto poster = events.Subscribe([&](const GameEvent& event) {
        order.push_back("poster " + Heard::Word(event));
        // Is<T>() tests which alternative the event holds, so only the tick makes the poster post.
        if (event.Is<GameEvent::IncomeTick>()) {
            events.Post(GameEvent::Paused{});
            // This Deliver runs while delivery is already under way; the expected order shows that
            // it neither hands the new pause ahead nor repeats the tick.
            events.Deliver();
        }
    });
    const auto other = events.Subscribe(
        [&](const GameEvent& event) { order.push_back("other " + Heard::Word(event)); });

    events.Post(GameEvent::IncomeTick{});
    events.Post(GameEvent::Resumed{});
    events.Deliver();
    // Trace: the poster hears the tick and queues the pause, the other listener still hears the
    // tick next, then both hear resumed, which was queued earlier, and the pause last.
    EXPECT_EQ(order, (std::vector<std::string>{"poster tick", "other tick", "poster resumed",
                                               "other resumed", "poster paused", "other paused"}));
}

TEST(GameEventsTest, AListenerThatLeavesHearsNothingMoreEvenWhenItLeavesWhileOthersHear) {
    GameEvents events([] { return 0; });
    Heard kept;
    Heard left;
    std::optional<GameEvents::Subscription> leaving;
    // remover subscribes first, so on every event it runs before left and resets the optional
    // holding left's subscription.
    const auto remover = events.Subscribe([&](const GameEvent& /*event*/) { leaving.reset(); });
    // The subscription is kept in an optional so that reset() inside the remover destroys it in
    // the middle of a delivery.
    leaving = events.Subscribe(std::ref(left));
    const auto keeping = events.Subscribe(std::ref(kept));

    events.Post(GameEvent::IncomeTick{});
    events.Deliver();
    // left hears nothing, not even the tick being delivered when it was removed, because the
    // remover runs ahead of it.
    EXPECT_TRUE(left.words.empty());
    EXPECT_EQ(kept.words, std::vector<std::string>{"tick"});

    // Moving a subscription must keep the listener attached: the object it came from no longer
    // unsubscribes it, and taker now holds it.
    GameEvents::Subscription moved = events.Subscribe(std::ref(left));
    GameEvents::Subscription taker = std::move(moved);
    // The remover still runs here, but leaving is already empty, so it touches neither moved nor
    // taker.
    events.Post(GameEvent::Paused{});
    events.Deliver();
    // Only "paused" is listed because left heard no tick earlier.
    EXPECT_EQ(left.words, std::vector<std::string>{"paused"}) << "a moved subscription listens";
}

// A game of the rules with a listener; each case plays from a new game and names what the
// stream told, in order.
struct TellCase {
    const char* what;
    // play drives a fresh RulesGame; told is the list of words expected in order, and is empty
    // when nothing should be heard.
    std::function<void(RulesGame&)> play;
    std::vector<std::string> told;
};

class GameEventsToldTest : public ::testing::TestWithParam<TellCase> {};

TEST_P(GameEventsToldTest, TheRulesTellWhatHappened) {
    RulesGame game;
    Heard heard;
    // Subscribing before play means every event the rules post during play is queued for this
    // listener.
    const auto listening = game.world.Events().Subscribe(std::ref(heard));
    GetParam().play(game);
    // Events wait in the queue until delivered, so a single Deliver after play hands over all of
    // them.
    game.world.Events().Deliver();
    EXPECT_EQ(heard.words, GetParam().told);
}

// Sets every stock to "100000", enough that any purchase in the cases below is paid rather than
// refused.
void Rich(RulesGame& game) {
    for (std::size_t i = 0; i < Ledger::kResources; ++i) {
        game.ledger.Stock(i) = "100000";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, GameEventsToldTest,
    ::testing::Values(
        TellCase{"an income tick", [](RulesGame& g) { g.Pass(kIncomeTick); }, {"tick"}},
        TellCase{"a construction from payment to completion",
                 [](RulesGame& g) {
                     Rich(g);
                     // Index 0 is the building the expected words name BARRACK, costing 100 100
                     // 500 250.
                     g.construction.ListBuild.ListIndex = 0;
                     g.construction.ListBuild_Click();
                     g.construction.EtiBuild_Click();
                     // This span covers two income ticks, which appear between "begun" and "built"
                     // in the expected list.
                     g.Pass(std::int64_t{372} * ConstructionCenter::kBuildTickMs);
                 },
                 {"paid 100 100 500 250", "begun BARRACK", "tick", "tick", "built BARRACK"}},
        TellCase{"a clown-fish order from payment to the raised income",
                 [](RulesGame& g) {
                     // Choosing resource 2 first makes the order report "ordered 2" and the later
                     // raise "raised 2 to 75".
                     g.resource.Label1_Click(2);
                     g.resource.ImgAnemon_Click();
                     // No "tick" is expected, so this span ends before the first income tick.
                     g.Pass(std::int64_t{107} * ResourceCenter::kOrderTickMs);
                 },
                 {"paid 50 100 0 0", "ordered 2", "raised 2 to 75"}},
        TellCase{"a refused purchase tells nothing",
                 [](RulesGame& g) {
                     // Without Rich the start stocks are used, and with them both purchases are
                     // refused; the empty list shows that no "paid" event is posted.
                     g.construction.ListBuild.ListIndex = 3;
                     g.construction.ListBuild_Click();
                     g.construction.EtiBuild_Click();
                     g.resource.ImgAnemon_Click();
                 },
                 {}},
        TellCase{"pause, resume and speed; the same speed again is no change",
                 [](RulesGame& g) {
                     g.world.TogglePause();
                     g.world.TogglePause();
                     g.world.SetSpeed(4);
                     // Setting the speed it already has posts nothing; only real changes are told.
                     g.world.SetSpeed(4);
                     g.world.SetSpeed(1);
                 },
                 {"paused", "resumed", "x4", "x1"}},
        TellCase{"a game's start and end, told by whoever starts and ends it",
                 [](RulesGame& g) {
                     // The rules post start and end only when these are called; true marks the
                     // start as a continued game.
                     g.world.TellStart(true);
                     g.world.TellEnd(EndReason::Signal);
                 },
                 {"continued", "ended 3"}},
        TellCase{"a saved game taken up tells nothing of its pause or speed",
                 [](RulesGame& g) {
                     // Restore sets the pause and the speed straight from the saved game and posts
                     // no event for either.
                     SavedGame saved;
                     saved.Paused = true;
                     saved.Speed = 4;
                     g.world.Restore(saved);
                 },
                 {}}),
    tests::CaseName());

// event.at is game time: a pause stops it and a higher speed makes it run faster than real time.
TEST(GameEventsTest, EachEventCarriesTheGameTimeItHappenedAtWhichPausesAndSpeedsDoNotBend) {
    RulesGame game;
    Heard heard;
    const auto listening = game.world.Events().Subscribe(std::ref(heard));
    // The first tick comes when one full income tick of game time has passed, at kIncomeTick.
    game.Pass(kIncomeTick);
    game.world.TogglePause();
    // Five income ticks of real time pass while paused; no tick is posted and game time stays
    // where it is.
    game.Pass(kIncomeTick * 5);
    game.world.TogglePause();
    game.world.SetSpeed(4);
    // At x4, a quarter of kIncomeTick in real time is a full income tick of game time, so the
    // second tick lands at 2 * kIncomeTick.
    game.Pass(kIncomeTick / 4);
    game.world.Events().Deliver();
    EXPECT_EQ(heard.words, (std::vector<std::string>{"tick", "paused", "resumed", "x4", "tick"}));
    // Pause, resume and the speed change all carry kIncomeTick, because game time stood still in
    // between.
    EXPECT_EQ(heard.times, (std::vector<std::int64_t>{kIncomeTick, kIncomeTick, kIncomeTick,
                                                      kIncomeTick, 2 * kIncomeTick}));
}

}  // namespace
}  // namespace torvella
