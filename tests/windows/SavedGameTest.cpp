// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "rules/NumberText.h"
#include "rules/RuntimeError.h"
#include "rules/Snapshot.h"
#include "tests/CaseName.h"
#include "tests/rules/AnyHistory.h"
#include "tests/rules/RulesGame.h"
#include "tests/windows/SaveFixture.h"

namespace torvella {
namespace {

const std::string kLargest = NumberText::Write(std::numeric_limits<double>::max());

// The text the game writes with a construction and an order under way, after a change.
QByteArray Written(const std::function<void(SavedGame&)>& change) {
    SavedGame game;
    game.Buildings = {1, 2, 5};
    game.Construction = SavedGame::ConstructionJob{3, 1015.0F};
    game.Order = SavedGame::ClownFishOrder{2, 615.0F};
    change(game);
    return SavedGameJson::Write(game);
}

// That text with a member put first into the object whose brace ends `opening`. Qt's parser
// keeps the last of a key written twice, so the game's own member is the one it would keep.
QByteArray WithMember(const QByteArray& opening, const QByteArray& member) {
    QByteArray text = Written([](SavedGame&) {});
    return text.insert(text.indexOf(opening) + opening.size(), member + ',');
}

struct ReadCase {
    std::string what;
    QByteArray text;
    QString refusal;  // a part of the reason; empty when the text is to be taken
};

class SavedGameReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SavedGameReadTest, TakesWhatTheGameWritesAndRefusesTheRestAsDamaged) {
    const SavedGameJson::Reading reading = SavedGameJson::Read(GetParam().text);
    if (GetParam().refusal.isEmpty()) {
        ASSERT_TRUE(reading.game.has_value()) << reading.fault.toStdString();
        EXPECT_EQ(SavedGameJson::Write(*reading.game), GetParam().text);
        return;
    }
    EXPECT_FALSE(reading.game.has_value());
    EXPECT_FALSE(reading.newer);
    EXPECT_TRUE(reading.fault.contains(GetParam().refusal)) << reading.fault.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SavedGameReadTest,
    ::testing::Values(
        ReadCase{"a stock the rules write past 2^53",
                 Written([](SavedGame& g) { g.Stocks[1] = "9007199254740994"; }), ""},
        ReadCase{"an income grown past 2^53",
                 Written([](SavedGame& g) { g.Incomes[0] = "36028797018962976"; }), ""},
        ReadCase{"the largest double", Written([](SavedGame& g) { g.Stocks[2] = kLargest; }), ""},
        ReadCase{"minus the largest double",
                 Written([](SavedGame& g) { g.Incomes[3] = '-' + kLargest; }), ""},
        ReadCase{"a stock the rules write otherwise",
                 Written([](SavedGame& g) { g.Stocks[1] = "9007199254740993"; }), "stock 1"},
        ReadCase{"a stock one past the largest double", Written([](SavedGame& g) {
                     g.Stocks[2] = kLargest.substr(0, kLargest.size() - 1) + '9';
                 }),
                 "stock 2"},
        ReadCase{"a stock past the largest double",
                 Written([](SavedGame& g) { g.Stocks[0] = "1" + std::string(309, '0'); }),
                 "stock 0"},
        ReadCase{"a construction of kind 0",
                 Written([](SavedGame& g) { g.Construction->Kind = 0; }), "construction's kind 0"},
        ReadCase{"a screen named like a field",
                 Written([](SavedGame& g) { g.Showing = SavedGame::Screen::Construction; }), ""},
        ReadCase{"a field twice with the same value", WithMember("{", R"("screen": "overview")"),
                 "\"screen\" is written twice"},
        ReadCase{"the format twice, a newer one first", WithMember("{", R"("format": 2)"),
                 "\"format\" is written twice"},
        ReadCase{"a field twice, once escaped", WithMember("{", R"("\u0073tocks": [])"),
                 "\"stocks\" is written twice"},
        ReadCase{"an unknown field twice, escaped two ways",
                 WithMember("{", R"("a\"b": 1, "a\u0022b": 2)"), "\"a\"b\" is written twice"},
        ReadCase{"an unknown field twice, a line break escaped two ways",
                 WithMember("{", R"("a\nb": 1, "a\u000ab": 2)"), "\"a\nb\" is written twice"},
        ReadCase{"a field of the construction twice",
                 WithMember(R"("construction":{)", R"("kind": 3)"), "\"kind\" is written twice"},
        ReadCase{"a field of the order twice, escaped",
                 WithMember(R"("order":{)", R"("fi\u006cl": 3199)"), "\"fill\" is written twice"}),
    tests::CaseName());

// Any whole number a double holds, up to the largest: half of them near 2^53, where doubles
// stop holding every whole number, a quarter near the largest, and now and then a negative.
double AnyFigure(std::mt19937& random) {
    constexpr int kLargestExponent = std::numeric_limits<double>::max_exponent - 1;
    constexpr std::array<std::pair<int, int>, 4> kExponents = {
        {{45, 60}, {45, 60}, {kLargestExponent - 8, kLargestExponent}, {0, kLargestExponent}}};
    const auto [low, high] = kExponents.at(random() % kExponents.size());
    const int exponent = std::uniform_int_distribution(low, high)(random);
    const double figure =
        std::trunc(std::ldexp(std::uniform_real_distribution(1.0, 2.0)(random), exponent));
    return random() % 8 == 0 ? -figure : figure;
}

// One thing the player or the clock does, as the windows raise it: a click only on what is
// enabled.
void TakeAStep(RulesGame& game, std::mt19937& random) {
    switch (random() % 5) {
        case 0:
            for (int tick = 1 << (random() % 5); tick > 0; --tick) {
                game.ledger.MinRess_Timer();
            }
            break;
        case 1:
            game.Play(std::uniform_int_distribution<std::int64_t>(0, 60000)(random));
            break;
        case 2:
            game.resource.Label1_Click(static_cast<std::int16_t>(random() % Ledger::kResources));
            if (game.resource.ImgAnemonEnabled) {
                game.resource.ImgAnemon_Click();
            }
            break;
        case 3: {
            ListBoxState& list = game.construction.ListBuild;
            if (!list.Enabled || list.Lines.empty()) {
                break;
            }
            list.ListIndex = static_cast<std::int16_t>(random() % list.Lines.size());
            game.construction.ListBuild_Click();
            game.construction.EtiBuild_Click();
            break;
        }
        default:
            game.world.ShowScreen(static_cast<SavedGame::Screen>(random() % 3));
    }
}

// The game taken up with a history drawn for the walk, now and then as long as the bounds
// allow, which the walk then records on into; it completed none of the buildings that a new
// game lists. Drawn apart from the walk, which stays as it was.
void TakeUpAnyHistory(RulesGame& game, unsigned seed) {
    std::mt19937 random(seed);
    const std::size_t most = random() % 10 == 0 ? EconomyHistory::kMostPoints : 30;
    SavedGame kept;
    kept.History = AnyHistory::Make(random, random() % (most + 1), random() % (most + 1), AnyFigure,
                                    {4, 6, 7});
    game.world.Restore(kept);
}

::testing::AssertionResult ReadsBackAsWritten(const SavedGame& game) {
    const QByteArray text = SavedGameJson::Write(game);
    const SavedGameJson::Reading reading = SavedGameJson::Read(text);
    if (reading.game == game) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << reading.fault.toStdString() << " in\n"
                                         << text.toStdString();
}

// The walks in shares, a test each, so that they spread over the machine's cores as the
// other tests do rather than run last and alone; each share reaches every kind of state.
struct WalkShare {
    std::string what;
    int first = 0;
};

constexpr int kWalks = 2000;
constexpr int kWalksAShare = 250;

std::vector<WalkShare> WalkShares() {
    std::vector<WalkShare> shares;
    for (int first = 0; first < kWalks; first += kWalksAShare) {
        shares.push_back(
            {"walks " + std::to_string(first) + " to " + std::to_string(first + kWalksAShare - 1),
             first});
    }
    return shares;
}

class SavedGameWalkTest : public ::testing::TestWithParam<WalkShare> {};

// Whatever the game can hold, it reads back: walks from figures of every size and a history
// of any length through income ticks, orders, constructions and screens, until the rules
// stop at a figure past the largest double, which ends the game with the state it had then.
TEST_P(SavedGameWalkTest, EveryStateTheRulesReachReadsBackAsWritten) {
    constexpr int kSteps = 6;
    bool stopped = false;
    bool built = false;
    bool ordered = false;
    for (int walk = GetParam().first; walk < GetParam().first + kWalksAShare; ++walk) {
        std::mt19937 random(20260417U + static_cast<unsigned>(walk));
        RulesGame game;
        TakeUpAnyHistory(game, 7U * static_cast<unsigned>(walk));
        for (std::size_t i = 0; i < Ledger::kResources; ++i) {
            game.ledger.Stock(i) = NumberText::Write(AnyFigure(random));
            game.ledger.Income(i) = NumberText::Write(AnyFigure(random));
        }
        game.Start(true);
        bool going = true;
        for (int step = 0; going && step < kSteps; ++step) {
            try {
                TakeAStep(game, random);
            } catch (const RuntimeError& error) {
                ASSERT_EQ(error.code(), RuntimeError::Code::FloatingPointFault);
                stopped = true;
                going = false;
            }
            const SavedGame taken = game.world.Take();
            built = built || taken.Construction.has_value();
            ordered = ordered || taken.Order.has_value();
            ASSERT_TRUE(ReadsBackAsWritten(taken)) << "walk " << walk << ", step " << step;
        }
    }
    EXPECT_TRUE(stopped && built && ordered) << "the walks reach every kind of state";
}

INSTANTIATE_TEST_SUITE_P(Shares, SavedGameWalkTest, ::testing::ValuesIn(WalkShares()),
                         tests::CaseName());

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

// The game replaced has played two ticks, the new one one at its first save: a previous kept
// again at a later save would show as the new game's bytes.
TEST_F(ContinueTitleTest, NewGameKeepsTheGameItReplacesOnceAsPrevious) {
    NewGame();
    Advance(2 * kIncomeTick);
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
