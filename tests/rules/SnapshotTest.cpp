// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rules/Snapshot.h"
#include "tests/CaseName.h"
#include "tests/rules/RulesFixture.h"

namespace torvella {
namespace {

// Plays phases on the fixture's game, then restores what it saved into a second game, next, so the
// two can be compared.
class SnapshotTest : public RulesFixture {
  public:
    // The moves of a phase of play.
    void Rich() { SetStocks({"9000", "9000", "9000", "9000"}); }
    void Ticks(int count) { IncomeTicks(count); }
    void Build(std::int16_t line, int ticks) {
        Select(line);
        construction.EtiBuild_Click();
        // Stops early once the timer is disabled, meaning the job is done, so a large tick count
        // finishes a building without overrunning it.
        for (int i = 0; i < ticks && construction.MinBuild.Enabled(); ++i) {
            construction.MinBuild_Timer();
        }
    }
    void Order(std::int16_t resourceIndex, int ticks) {
        resource.Label1_Click(resourceIndex);
        resource.ImgAnemon_Click();
        for (int i = 0; i < ticks && resource.MinAnemon.Enabled(); ++i) {
            resource.MinAnemon_Timer();
        }
    }
    // Selects a resource but places no order.
    void Choose(std::int16_t resourceIndex) { resource.Label1_Click(resourceIndex); }

  protected:
    SavedGame TakeOriginal() const { return world.Take(); }
    void Restore(const SavedGame& game) { next.world.Restore(game); }
    // What shows and what runs, apart from the selections that every return clears.
    void ExpectSameModels() {
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(next.ledger.Stock(i), ledger.Stock(i)) << i;
            EXPECT_EQ(next.ledger.Income(i), ledger.Income(i)) << i;
        }
        const ConstructionCenter& c = construction;
        const ConstructionCenter& n = next.construction;
        EXPECT_EQ(n.ListBuild.Lines, c.ListBuild.Lines);
        EXPECT_EQ(n.ListBuild.Enabled, c.ListBuild.Enabled);
        EXPECT_EQ(n.EtiBuildEnabled, c.EtiBuildEnabled);
        EXPECT_EQ(n.Progress.Shape1Visible, c.Progress.Shape1Visible);
        EXPECT_EQ(n.Progress.SCurrentVisible, c.Progress.SCurrentVisible);
        EXPECT_EQ(n.Progress.SCurrentWidth, c.Progress.SCurrentWidth);
        EXPECT_EQ(n.MinBuild.Enabled(), c.MinBuild.Enabled());
        // The kind and speed of a construction are compared only while one runs; the values an
        // idle center holds are not required to match.
        if (c.MinBuild.Enabled()) {
            EXPECT_EQ(n.BuildSpeed, c.BuildSpeed);
            EXPECT_EQ(n.BuildKind, c.BuildKind);
        }
        const ResourceCenter& r = resource;
        const ResourceCenter& m = next.resource;
        EXPECT_EQ(m.MinAnemon.Enabled(), r.MinAnemon.Enabled());
        EXPECT_EQ(m.EtiAnemonEnabled, r.EtiAnemonEnabled);
        EXPECT_EQ(m.ImgAnemonEnabled, r.ImgAnemonEnabled);
        EXPECT_EQ(m.Progress.Shape1Visible, r.Progress.Shape1Visible);
        EXPECT_EQ(m.Progress.SCurrentVisible, r.Progress.SCurrentVisible);
        EXPECT_EQ(m.Progress.SCurrentWidth, r.Progress.SCurrentWidth);
        // The selection is compared only while an order runs, because restoring clears the
        // selection.
        if (r.MinAnemon.Enabled()) {
            EXPECT_EQ(m.RessSel, r.RessSel);
        }
    }

    // A second game, as the program makes it when the player continues.
    RulesGame next;
};

struct Phase {
    std::string what;
    std::function<void(SnapshotTest&)> play;
};

class SnapshotRoundTripTest : public SnapshotTest, public ::testing::WithParamInterface<Phase> {};

TEST_P(SnapshotRoundTripTest, RestoresTheModelsAndPlaysOnAlike) {
    GetParam().play(*this);
    // The taken game must be faultless, and taking from the restored game must give the same game
    // back, so the round trip loses nothing.
    const SavedGame taken = TakeOriginal();
    ASSERT_EQ(taken.Fault(), std::nullopt);
    Restore(taken);
    EXPECT_EQ(next.world.Take(), taken);
    ExpectSameModels();
    // Both games run on, tick by tick, to the end of both jobs and one income more.
    for (int tick = 0; tick < 1200; ++tick) {
        for (auto* c : {&construction, &next.construction}) {
            if (c->MinBuild.Enabled()) {
                c->MinBuild_Timer();
            }
        }
        for (auto* r : {&resource, &next.resource}) {
            if (r->MinAnemon.Enabled()) {
                r->MinAnemon_Timer();
            }
        }
    }
    ledger.MinRess_Timer();
    next.ledger.MinRess_Timer();
    ExpectSameModels();
    // After the run, no job may still be under way in the restored game.
    EXPECT_FALSE(next.construction.MinBuild.Enabled() || next.resource.MinAnemon.Enabled());
}

INSTANTIATE_TEST_SUITE_P(EveryPhase, SnapshotRoundTripTest,
                         ::testing::Values(Phase{"a fresh game", [](SnapshotTest&) {}},
                                           Phase{"after payments and ticks",
                                                 [](SnapshotTest& t) {
                                                     // Three income ticks, then an order on resource 3
                                                     // that runs for 107 of its ticks.
                                                     t.Ticks(3);
                                                     t.Order(3, 107);
                                                 }},
                                           Phase{"a construction under way",
                                                 [](SnapshotTest& t) {
                                                     t.Rich();
                                                     t.Build(3, 500);
                                                 }},
                                           Phase{"an order under way",
                                                 [](SnapshotTest& t) { t.Order(1, 40); }},
                                           Phase{"both under way, another resource chosen since",
                                                 [](SnapshotTest& t) {
                                                     // Choosing resource 0 after ordering resource 2
                                                     // leaves the selection different from the running
                                                     // order, which the restore must keep apart.
                                                     t.Rich();
                                                     t.Build(1, 10);
                                                     t.Order(2, 1);
                                                     t.Choose(0);
                                                 }},
                                           Phase{"the last building done",
                                                 [](SnapshotTest& t) {
                                                     t.Rich();
                                                     for (int building = 0; building < 4;
                                                          ++building) {
                                                         t.Build(0, 1200);
                                                     }
                                                 }}),
                         tests::CaseName());

TEST_F(SnapshotTest, AFreshGameIsADefaultSavedGame) {
    // The state a fresh game saves is exactly the default SavedGame.
    EXPECT_EQ(TakeOriginal(), SavedGame());
}

TEST_F(SnapshotTest, TakingNeverBringsTheIncomesIntoBeing) {
    Ledger fresh;
    SavedGame game;
    Snapshot::Take(fresh, game);
    EXPECT_FALSE(fresh.IncomesExist());
    // The saved incomes are the start incomes, even though the ledger's incomes have not been
    // brought into being.
    EXPECT_EQ(game.Incomes, Ledger::kStartIncomes);
}

TEST_F(SnapshotTest, RestoringClearsTheSelectionsAndTheJobsOfTheGameItReplaces) {
    RulesGame busy;
    busy.ledger.Stock(0) = "9000";
    busy.ledger.Stock(1) = "9000";
    busy.ledger.Stock(2) = "9000";
    busy.ledger.Stock(3) = "9000";
    busy.construction.ListBuild.ListIndex = 0;
    busy.construction.ListBuild_Click();
    busy.construction.EtiBuild_Click();
    busy.resource.Label1_Click(1);
    busy.resource.ImgAnemon_Click();
    busy.resource.Label1_Click(2);
    // Restoring a default game over a busy one must clear both centers, even though they had a
    // construction, an order and a new choice under way.
    Snapshot::Restore(SavedGame(), busy.construction);
    Snapshot::Restore(SavedGame(), busy.resource);
    EXPECT_EQ(busy.construction.ImgBuild, Picture());
    EXPECT_EQ(busy.construction.EtiInfo, "");
    EXPECT_EQ(busy.construction.ListBuild.ListIndex, -1);
    // The default game keeps all four buildings on the list, with no line selected.
    EXPECT_EQ(busy.construction.ListBuild.Lines.size(), 4U);
    EXPECT_TRUE(busy.construction.EtiBuildEnabled && busy.construction.ListBuild.Enabled);
    EXPECT_FALSE(busy.construction.MinBuild.Enabled() || busy.construction.Progress.Shape1Visible);
    EXPECT_EQ(busy.construction.Progress.SCurrentWidth, ProgressTrack::kStartWidth);
    EXPECT_EQ(busy.resource.ImgRess, Picture());
    EXPECT_EQ(busy.resource.EtiInfo, "");
    EXPECT_FALSE(busy.resource.MinAnemon.Enabled() || busy.resource.Progress.SCurrentVisible);
    EXPECT_TRUE(busy.resource.ImgAnemonEnabled && busy.resource.EtiAnemonEnabled);
}

}  // namespace
}  // namespace torvella
