// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rules/Snapshot.h"
#include "tests/CaseName.h"
#include "tests/windows/SaveFixture.h"

namespace torvella {
namespace {

constexpr int kCoral = 2;
constexpr int kWonderLine = 3;

struct Phase {
    std::string what;
    std::function<void(SaveFixture&)> play;
};

class RoundTripTest : public SaveFixture, public ::testing::WithParamInterface<Phase> {
  protected:
    // Every return to a screen clears the selections, which are not kept; the original
    // shows them cleared too, so that both pictures can be compared pixel for pixel.
    void ClearSelections() {
        runtime.Dispatch([this] {
            if (IsLoaded("Construction")) {
                ConstructionWindow().Model().Form_Activate();
            }
            if (IsLoaded("Ressource")) {
                RessourceWindow().Model().ImgRess = Picture();
                RessourceWindow().Model().EtiInfo.clear();
            }
        });
    }
    static bool JobsRun(Game& game) {
        const SavedGame taken = game.Saver().Take();
        return taken.Construction.has_value() || taken.Order.has_value();
    }
};

TEST_P(RoundTripTest, ContinueRestoresTheModelAndThePixelsAndPlaysOnInStep) {
    GetParam().play(*this);
    ClearSelections();
    ASSERT_FALSE(BarWindow().FCost.Visible()) << "the phase must end with no price on display";
    game.Saver().SaveNow();

    // The game under way holds its file: the same game continues from a copy beside it.
    const QString copy = saveFolder.filePath("copy.json");
    ASSERT_TRUE(QFile::copy(SavePath(), copy));
    PlayedGame next(copy);
    ASSERT_TRUE(next.boxes.empty());
    next.game.Continue();
    EXPECT_FALSE(next.game.TitleStage().isVisible());
    EXPECT_EQ(next.game.Saver().Take(), game.Saver().Take());
    EXPECT_EQ(next.game.GameStage().grab().toImage(), game.GameStage().grab().toImage());

    // Both run on in step until every job is done and one more income has come.
    int steps = 0;
    do {
        Advance(kJobTick);
        next.clock.Advance(kJobTick);
        ASSERT_EQ(next.game.Saver().Take(), game.Saver().Take()) << "after step " << steps;
    } while ((JobsRun(game) || JobsRun(next.game)) && ++steps < 2000);
    Advance(kIncomeTick);
    next.clock.Advance(kIncomeTick);
    EXPECT_EQ(next.game.Saver().Take(), game.Saver().Take());
    EXPECT_EQ(next.game.GameStage().grab().toImage(), game.GameStage().grab().toImage());
    EXPECT_TRUE(next.ends.empty() && next.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    EveryPhase, RoundTripTest,
    ::testing::Values(Phase{"a fresh game on the overview",
                            [](SaveFixture& f) {
                                f.NewGame();
                                f.Advance(12345);
                            }},
                      Phase{"after payments, ticks and a completed order, on the resource center",
                            [](SaveFixture& f) {
                                f.NewGame();
                                f.Advance(61000);
                                f.Order(kCoral);
                                f.Ticks(107);
                            }},
                      Phase{"a construction under way, on the construction center",
                            [](SaveFixture& f) {
                                f.NewGame();
                                f.Rich();
                                f.Advance(7000);
                                f.Build(kWonderLine);
                                f.Ticks(500);
                            }},
                      Phase{"an order under way, on the resource center",
                            [](SaveFixture& f) {
                                f.NewGame();
                                f.Order(1);
                                f.Ticks(40);
                            }},
                      Phase{"both under way, on the overview",
                            [](SaveFixture& f) {
                                f.NewGame();
                                f.Rich();
                                f.Build(0);
                                f.Ticks(3);
                                f.Order(3);
                                f.Ticks(100);
                                f.GoTo("Overview");
                            }},
                      Phase{"the last building done, on the construction center",
                            [](SaveFixture& f) {
                                f.NewGame();
                                f.Rich();
                                for (int building = 0; building < 4; ++building) {
                                    f.Build(0);
                                    f.Ticks(1116);
                                }
                            }}),
    tests::CaseName());

using SaveMomentsTest = SaveFixture;

TEST_F(SaveMomentsTest, WritesAtPaymentsCompletionsAndTicksNeverOnTheJobTicks) {
    NewGame();
    Advance(kIncomeTick - kJobTick);
    EXPECT_EQ(game.Saver().Writes(), 0) << "a fresh game has nothing new to keep";
    Advance(kJobTick);
    EXPECT_EQ(game.Saver().Writes(), 1) << "the income tick";
    Rich();
    const int rich = game.Saver().Writes();
    Build(kWonderLine);
    EXPECT_EQ(game.Saver().Writes(), rich + 1) << "the payment";
    // 1116 ticks of 223.2 s hold seven income ticks, then the completion.
    Ticks(1115);
    EXPECT_EQ(game.Saver().Writes(), rich + 1 + 7);
    Ticks(1);
    EXPECT_EQ(game.Saver().Writes(), rich + 1 + 8) << "the completion";
    GoTo("Overview");
    GoTo("Ressource");
    EXPECT_EQ(game.Saver().Writes(), rich + 1 + 8) << "moving between screens writes nothing";
    ASSERT_TRUE(Saved().has_value());
    EXPECT_EQ(Saved()->Buildings, (std::vector<std::int32_t>{1, 2, 5}));
}

TEST_F(SaveMomentsTest, NothingIsWrittenBeforeAGameStarts) {
    game.GameStage().close();
    game.TitleStage().close();
    EXPECT_EQ(ends, std::vector<int>{0});
    EXPECT_FALSE(QFile::exists(SavePath()));
}

struct WayOut {
    std::string what;
    std::function<void(SaveFixture&)> leave;
};

class WayOutTest : public SaveFixture, public ::testing::WithParamInterface<WayOut> {};

// A stray click on a stock figure in the middle of a construction and an order costs nothing:
// CONTINUE takes both up at their fills and they finish.
TEST_P(WayOutTest, EndsAsBeforeAndTheGameContinuesWhereItWasLeft) {
    NewGame();
    Rich();
    Build(kWonderLine);
    Ticks(300);
    Order(kCoral);
    Ticks(50);
    Advance(77);
    const SavedGame left = game.Saver().Take();
    GetParam().leave(*this);
    EXPECT_EQ(ends, std::vector<int>{0});
    ASSERT_TRUE(Saved().has_value());
    EXPECT_EQ(*Saved(), left);

    PlayedGame next(SavePath());
    auto& titre = next.TitreWindow();
    ASSERT_NE(titre.EtiContinue, nullptr);
    Click(*titre.EtiContinue);
    auto& bar = next.BarWindow();
    EXPECT_EQ((Figures{bar.EtiRess[0]->Text(), bar.EtiRess[1]->Text(), bar.EtiRess[2]->Text(),
                       bar.EtiRess[3]->Text()}),
              BarStocks());
    auto& ressource = next.RessourceWindow();
    EXPECT_TRUE(ressource.Visible());
    EXPECT_EQ(ressource.SCurrent.Width(), RessourceWindow().SCurrent.Width());
    EXPECT_TRUE(ressource.SCurrent.Visible() && !ressource.ImgAnemon.Enabled());
    auto& construction = next.ConstructionWindow();
    EXPECT_EQ(construction.SCurrent.Width(), ConstructionWindow().SCurrent.Width());
    EXPECT_EQ(construction.ListBuild.GetLines().size(), 3U);

    next.clock.Advance(kJobTick * (1116 - 300));
    EXPECT_FALSE(construction.SCurrent.Visible());
    EXPECT_TRUE(construction.EtiBuild.Enabled() && construction.ListBuild.Enabled());
    EXPECT_EQ(construction.ListBuild.GetLines().size(), 3U);
    EXPECT_EQ(Shown(ressource.EtiRess), (Figures{"50", "50", "75", "25"}));
    EXPECT_TRUE(ressource.ImgAnemon.Enabled());
    EXPECT_FALSE(ressource.SCurrent.Visible());
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayOut, WayOutTest,
    ::testing::Values(
        WayOut{"EXIT", [](SaveFixture& f) { f.Click(*f.BarWindow().EtiRess[4]); }},
        WayOut{"the sea weed stock", [](SaveFixture& f) { f.Click(*f.BarWindow().EtiRess[0]); }},
        WayOut{"the glass fish stock", [](SaveFixture& f) { f.Click(*f.BarWindow().EtiRess[1]); }},
        WayOut{"the coral stock", [](SaveFixture& f) { f.Click(*f.BarWindow().EtiRess[2]); }},
        WayOut{"the seashell stock", [](SaveFixture& f) { f.Click(*f.BarWindow().EtiRess[3]); }},
        WayOut{"closing the window", [](SaveFixture& f) { f.game.GameStage().close(); }}),
    tests::CaseName());

using ContinueTitleTest = SaveFixture;

TEST_F(ContinueTitleTest, OffersContinueUnderNewGameOnlyWithASavedGame) {
    EXPECT_EQ(TitreWindow().EtiContinue, nullptr);
    NewGame();
    Advance(kIncomeTick);
    runtime.End();

    PlayedGame next(SavePath());
    const Titre& titre = next.TitreWindow();
    ASSERT_NE(titre.EtiContinue, nullptr);
    const forms::Label& label = *titre.EtiContinue;
    EXPECT_EQ(label.Text(), "CONTINUE");
    EXPECT_EQ(label.Left(), 2040);
    EXPECT_EQ(label.Top(), 3720);
    EXPECT_EQ(label.Height(), titre.EtiNew.Height()) << "the same font";
    EXPECT_EQ(label.ForeColour(), titre.EtiNew.ForeColour());
    EXPECT_TRUE(label.AutoSize() && label.Visible() && label.Enabled());
}

TEST_F(ContinueTitleTest, NewGameKeepsTheGameItReplacesOnceAsPrevious) {
    NewGame();
    Advance(kIncomeTick);
    runtime.End();
    const QByteArray first = FileBytes(SavePath());

    PlayedGame next(SavePath());
    Click(next.TitreWindow().EtiNew);
    EXPECT_FALSE(QFile::exists(SavePath() + ".previous"));
    EXPECT_EQ(FileBytes(SavePath()), first) << "nothing new to keep yet";
    next.clock.Advance(kIncomeTick);
    next.Settle();
    EXPECT_EQ(FileBytes(SavePath() + ".previous"), first);
    const auto fresh = SavedGameJson::Read(FileBytes(SavePath())).game;
    ASSERT_TRUE(fresh.has_value());
    EXPECT_EQ(fresh->Stocks, (Ledger::Texts{"150", "250", "150", "75"}));
    next.clock.Advance(kIncomeTick);
    next.Settle();
    EXPECT_EQ(FileBytes(SavePath() + ".previous"), first) << "kept once, not at every save";
}

TEST_F(ContinueTitleTest, AContinuedGameKeepsNoPrevious) {
    NewGame();
    Advance(kIncomeTick);
    runtime.End();
    PlayedGame next(SavePath());
    next.game.Continue();
    next.clock.Advance(kIncomeTick);
    next.Settle();
    EXPECT_FALSE(QFile::exists(SavePath() + ".previous"));
    ASSERT_TRUE(Saved().has_value());
    EXPECT_EQ(Saved()->Stocks, (Ledger::Texts{"200", "300", "200", "100"}));
}

}  // namespace
}  // namespace torvella
