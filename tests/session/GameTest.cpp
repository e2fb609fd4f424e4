// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "monkey/PlayedGame.h"
#include "session/Game.h"
#include "tests/CaseName.h"

namespace torvella {
namespace {

using State = Game::State;

// A game's life told from outside: each change of state, and each start and end as the
// world's events tell them.
struct LifeCase {
    // Names the case; the cases are built in the same order as the fields below, so `what` comes
    // first.
    const char* what;
    // An earlier run left a game that the title offers to continue.
    bool saved;
    // Drives the game from the title; it is run once, after the listeners are in place.
    std::function<void(PlayedGame&)> play;
    // Every state the game changes to, in order; the Title it starts in is not counted, since only
    // changes are heard.
    std::vector<State> states;
    // The words Told makes of the world's events, with every event that gives no word left out.
    std::vector<std::string> told;
    // The program's exit statuses.
    std::vector<int> ends;
};

// Each LifeCase runs as its own test, with a fresh folder and a fresh game on a path inside it.
class GameLifeTest : public ::testing::TestWithParam<LifeCase> {
  protected:
    void SetUp() override {
        // The file lives in the temporary folder, so each case starts with no saved game unless
        // `saved` asks for one.
        path_ = folder_.filePath(QStringLiteral("saved-game.json"));
        // An earlier game is started and ended by EXIT at the same path, which leaves a saved game
        // behind.
        if (GetParam().saved) {
            // The earlier game's scope ends before game_ opens the same path, so the two never
            // hold it at once.
            PlayedGame earlier(path_);
            earlier.game.NewGame();
            earlier.game.End(EndReason::Exit);
        }
        game_ = std::make_unique<PlayedGame>(path_);
    }

    QTemporaryDir folder_;
    QString path_;
    std::unique_ptr<PlayedGame> game_;
};

// Turns an event into one word for the told list, or into an empty string for any other kind of
// event.
std::string Told(const GameEvent& event) {
    if (const auto* started = event.As<GameEvent::Started>()) {
        return started->continued ? "continued" : "started";
    }
    if (const auto* ended = event.As<GameEvent::Ended>()) {
        // Indexed by the value of ended->why, so the order has to follow EndReason's values; at()
        // throws on a value past the fourth.
        constexpr std::array<const char*, 4> kWhy = {"exit", "quit", "closed", "signal"};
        return std::string("ended by ") + kWhy.at(static_cast<std::size_t>(ended->why));
    }
    // Empty means "not a start or an end"; the listener below drops it.
    return {};
}

TEST_P(GameLifeTest, TheGameMovesFromTheTitleToAGameToTheEndOnceEach) {
    PlayedGame& played = *game_;
    std::vector<State> states;
    std::vector<std::string> told;
    // The listeners are hung on before play, so the first change out of Title is heard.
    played.game.WhenStateChanges([&states](State state) { states.push_back(state); });
    // The handle is held in a local until the end of the test body, so the subscription lasts
    // through all of play.
    const auto listening = played.game.World().Events().Subscribe([&told](const GameEvent& event) {
        if (const std::string word = Told(event); !word.empty()) {
            told.push_back(word);
        }
    });
    // Each case begins at the title, whether a saved game exists or not.
    ASSERT_EQ(played.game.GetState(), State::Title);

    GetParam().play(played);
    EXPECT_EQ(states, GetParam().states);
    EXPECT_EQ(told, GetParam().told);
    // One status of 0 is expected for each case that ends, and none for a case that never reaches
    // the end.
    EXPECT_EQ(played.ends, GetParam().ends);
    // UnderWay has to agree with Playing in every case, at the title and after the end as well.
    EXPECT_EQ(played.game.UnderWay(), played.game.GetState() == State::Playing);
}

void ClickExit(PlayedGame& played) {
    // Clicks the centre of the bar's fifth resource label: its form rectangle is moved by the
    // client origin in twips, then turned into stage pixels.
    QTest::mouseClick(&played.game.GameStage(), Qt::LeftButton, Qt::NoModifier,
                      played.game.GameStage()
                          .ToPixels(played.BarWindow().EtiRess[4]->RectInForm().center() +
                                    played.BarWindow().ClientTwips().topLeft())
                          .toPoint());
}

INSTANTIATE_TEST_SUITE_P(Ways, GameLifeTest,
                         ::testing::Values(LifeCase{"new game",
                                                    false,
                                                    [](PlayedGame& g) { g.game.NewGame(); },
                                                    {State::Playing},
                                                    {"started"},
                                                    {}},
                                           LifeCase{"continue",
                                                    true,
                                                    [](PlayedGame& g) { g.game.Continue(); },
                                                    {State::Playing},
                                                    {"continued"},
                                                    {}},
                                           LifeCase{"continue with no saved game does nothing",
                                                    false,
                                                    [](PlayedGame& g) { g.game.Continue(); },
                                                    {},
                                                    {},
                                                    {}},
                                           LifeCase{"a new game over the saved one",
                                                    true,
                                                    [](PlayedGame& g) { g.game.NewGame(); },
                                                    {State::Playing},
                                                    {"started"},
                                                    {}},
                                           LifeCase{"a second game refused while one is under way",
                                                    true,
                                                    [](PlayedGame& g) {
                                                        // The second NewGame and the Continue come while a
                                                        // game is playing, so they change no state and tell
                                                        // nothing more.
                                                        g.game.NewGame();
                                                        g.game.NewGame();
                                                        g.game.Continue();
                                                    },
                                                    {State::Playing},
                                                    {"started"},
                                                    {}},
                                           LifeCase{"end by EXIT",
                                                    false,
                                                    [](PlayedGame& g) {
                                                        g.game.NewGame();
                                                        // The click ends the game with the reason Exit, as
                                                        // shown by "ended by exit" below.
                                                        ClickExit(g);
                                                    },
                                                    {State::Playing, State::Ended},
                                                    {"started", "ended by exit"},
                                                    {0}},
                                           LifeCase{"end by Quit",
                                                    false,
                                                    [](PlayedGame& g) {
                                                        // With no saved game, NewGame starts a game and
                                                        // tells "started"; End then tells "ended by quit".
                                                        g.game.NewGame();
                                                        g.game.End(EndReason::Quit);
                                                    },
                                                    {State::Playing, State::Ended},
                                                    {"started", "ended by quit"},
                                                    {0}},
                                           LifeCase{"end by closing the window",
                                                    true,
                                                    [](PlayedGame& g) {
                                                        g.game.Continue();
                                                        // Closing the stage window ends the game with the
                                                        // reason "closed", and the program still exits with
                                                        // status 0.
                                                        g.game.GameStage().close();
                                                    },
                                                    {State::Playing, State::Ended},
                                                    {"continued", "ended by closed"},
                                                    {0}},
                                           LifeCase{"end by a signal",
                                                    false,
                                                    [](PlayedGame& g) {
                                                        g.game.NewGame();
                                                        g.game.End(EndReason::Signal);
                                                    },
                                                    {State::Playing, State::Ended},
                                                    {"started", "ended by signal"},
                                                    {0}},
                                           LifeCase{
                                               "end at the title tells no game's end",
                                               true,
                                               [](PlayedGame& g) { g.game.End(EndReason::Quit); },
                                               {State::Ended},
                                               {},
                                               {0}},
                                           LifeCase{"nothing starts or ends twice after the end",
                                                    false,
                                                    [](PlayedGame& g) {
                                                        g.game.NewGame();
                                                        g.game.End(EndReason::Quit);
                                                        // After the end, NewGame, Continue and End all do
                                                        // nothing: no new state, no word, no second status.
                                                        g.game.NewGame();
                                                        g.game.Continue();
                                                        g.game.End(EndReason::Exit);
                                                    },
                                                    {State::Playing, State::Ended},
                                                    {"started", "ended by quit"},
                                                    {0}}),
                         tests::CaseName());

// The saver listens to the same stream: a game ended by any way is in its file, and the title
// of the next run offers it.
TEST(GameTest, AGameEndedAtOnceAfterItsStartIsKeptForTheNextRun) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("saved-game.json"));
    {
        // The first game lives in its own scope and is gone before the next one opens the same
        // file.
        PlayedGame first(path);
        first.game.NewGame();
        // Speed 4 is set just before the end, so the saved game has to hold the speed set last.
        first.game.SetSpeed(4);
        // Quit comes at once after the start, with no ticks advanced, and the game is still
        // written to the file.
        first.game.End(EndReason::Quit);
    }
    PlayedGame next(path);
    // The title of the next run shows a Continue label only when a saved game is there.
    ASSERT_NE(next.TitreWindow().EtiContinue, nullptr);
    next.game.Continue();
    // The speed comes back from the file, not from a default.
    EXPECT_EQ(next.game.Speed(), 4);
    EXPECT_TRUE(next.game.UnderWay());
}

}  // namespace
}  // namespace torvella
