// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "session/SoundCues.h"
#include "tests/CaseName.h"
#include "tests/session/FakeCuePlayer.h"
#include "tests/windows/GameFixture.h"

namespace torvella {
namespace {

using Cues = std::vector<std::string>;

// The real game, heard by a fake player, in a window the test says is active or not, on a real
// time the test moves.
class SoundCuesFixture : public GameFixture {
  protected:
    // The tests read the player straight after Post, so the dispatched posting must have run by
    // the time Post returns, while `what` is still alive.
    void Post(GameEvent::What what) {
        runtime.Dispatch([this, &what] { game.World().Events().Post(std::move(what)); });
    }
    // Takes a plain int so callers can pass Qt::Key_ values; the key goes to the game's stage,
    // where the focused control gets it.
    void Key(int key) { QTest::keyClick(&game.GameStage(), static_cast<Qt::Key>(key)); }

    // Declared before settings, whose file lies in this folder; members are built in this order,
    // so moving it below settings would hand settings a path in a folder not yet made.
    QTemporaryDir folder;
    GameSettings settings{folder.filePath(QStringLiteral("torvella.conf"))};
    FakeCuePlayer player;
    // Read through the lambdas given to sounds, so a test changes these two between posts to stand
    // for another window or a later moment.
    bool windowActive = true;
    // Milliseconds on the fake clock; tests add to it to step past or stay within
    // SoundCues::kSameCueMs.
    std::int64_t now = 1000;
    // Built last because it keeps the world, runtime, settings and player it is given.
    SoundCues sounds{
        game.World(),          runtime, settings, player, [this] { return windowActive; },
        [this] { return now; }};
};

// Each played entry reads as cue then volume, e.g. "payment 0.5": the effects volume starts at 50,
// which the player hears as 0.5.
struct EventCase {
    const char* what;
    GameEvent::What event;
    Cues played;
};

class SoundCuesEventTest : public SoundCuesFixture,
                           public ::testing::WithParamInterface<EventCase> {};

// NewGame itself plays a press, so the list is cleared to leave only what the posted event asks
// for.
TEST_P(SoundCuesEventTest, EachEventGivesItsCueAndOnlyIt) {
    NewGame();
    player.asked.clear();
    Post(GetParam().event);
    EXPECT_EQ(player.Played(), GetParam().played);
}

// Events with no cue expect an empty list, and a building of a kind with no cue, such as CASTLE,
// is heard as nothing rather than as another building's cue.
INSTANTIATE_TEST_SUITE_P(
    Events, SoundCuesEventTest,
    ::testing::Values(
        EventCase{"a payment", GameEvent::Paid{{100, 100, 500, 250}}, {"payment 0.5"}},
        EventCase{"a construction begun",
                  GameEvent::ConstructionBegun{"BARRACK"},
                  {"construction-begun 0.5"}},
        EventCase{"a barrack built", GameEvent::ConstructionCompleted{"BARRACK"}, {"built-1 0.5"}},
        EventCase{"a research center built",
                  GameEvent::ConstructionCompleted{"RESEARCH CENTER"},
                  {"built-2 0.5"}},
        EventCase{"an outpost built", GameEvent::ConstructionCompleted{"OUTPOST"}, {"built-5 0.5"}},
        EventCase{"the wonder built", GameEvent::ConstructionCompleted{"WONDER"}, {"built-3 0.5"}},
        EventCase{"a building of no kind built", GameEvent::ConstructionCompleted{"CASTLE"}, {}},
        EventCase{"an order completed", GameEvent::IncomeRaised{2, "75"}, {"order-completed 0.5"}},
        EventCase{"an income", GameEvent::IncomeTick{}, {"income-tick 0.5"}},
        EventCase{"a pause", GameEvent::Paused{}, {"pause 0.5"}},
        EventCase{"a resume", GameEvent::Resumed{}, {"resume 0.5"}},
        EventCase{"a start", GameEvent::Started{}, {}},
        EventCase{"an order placed", GameEvent::OrderPlaced{2}, {}},
        EventCase{"a change of speed", GameEvent::SpeedChanged{4}, {}},
        EventCase{"the end", GameEvent::Ended{EndReason::Exit}, {}}),
    tests::CaseName());

// incomeAndPause is what the player is asked for after an income and then a pause, in that order.
struct HearingCase {
    const char* what;
    bool soundOn;
    int effectsVolume;
    bool windowActive;
    bool muteWhenInactive;
    bool paused;
    Cues incomeAndPause;
};

// Volumes map from percent to gain: 100 gives 1, 25 gives 0.25, and 0 still asks for the cue at 0,
// unlike the sound switched off, which asks for nothing.
class SoundCuesHearingTest : public SoundCuesFixture,
                             public ::testing::WithParamInterface<HearingCase> {};

// An income and then a pause, as the player's settings, window and game let them be heard.
TEST_P(SoundCuesHearingTest, TheSettingsTheWindowAndThePauseDecide) {
    const HearingCase& hearing = GetParam();
    NewGame();
    // Pausing comes before the settings and before clearing, so the cues of the pause itself do
    // not count; while paused the income is held back but the pause cue is still heard.
    if (hearing.paused) {
        game.TogglePause();
    }
    settings.Set(GameSettings::Switch::SoundOn, hearing.soundOn);
    settings.SetVolume(GameSettings::Volume::Effects, hearing.effectsVolume);
    settings.Set(GameSettings::Switch::MuteWhenInactive, hearing.muteWhenInactive);
    windowActive = hearing.windowActive;
    player.asked.clear();
    Post(GameEvent::IncomeTick{});
    now += SoundCues::kSameCueMs;
    Post(GameEvent::Paused{});
    EXPECT_EQ(player.Played(), hearing.incomeAndPause);
}

INSTANTIATE_TEST_SUITE_P(
    Hearings, SoundCuesHearingTest,
    ::testing::Values(
        HearingCase{
            "as the game starts", true, 50, true, true, false, {"income-tick 0.5", "pause 0.5"}},
        HearingCase{"at full volume", true, 100, true, true, false, {"income-tick 1", "pause 1"}},
        HearingCase{
            "at a quarter", true, 25, true, true, false, {"income-tick 0.25", "pause 0.25"}},
        HearingCase{"at no volume", true, 0, true, true, false, {"income-tick 0", "pause 0"}},
        HearingCase{"with the sound off", false, 50, true, true, false, {}},
        HearingCase{"from another window, muted", true, 50, false, true, false, {}},
        HearingCase{"from another window, not muted",
                    true,
                    50,
                    false,
                    false,
                    false,
                    {"income-tick 0.5", "pause 0.5"}},
        HearingCase{"while paused", true, 50, true, true, true, {"pause 0.5"}}),
    tests::CaseName());

// second is "income" for a repeat of the first cue; any other word posts a pause instead.
struct RepeatCase {
    const char* what;
    const char* second;
    std::int64_t after;
    Cues played;
};

class SoundCuesRepeatTest : public SoundCuesFixture,
                            public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(SoundCuesRepeatTest, TheSameCueWithinAMomentIsHeardOnce) {
    NewGame();
    player.asked.clear();
    Post(GameEvent::IncomeTick{});
    now += GetParam().after;
    Post(std::string(GetParam().second) == "income" ? GameEvent::What(GameEvent::IncomeTick{})
                                                    : GameEvent::What(GameEvent::Paused{}));
    EXPECT_EQ(player.Played(), GetParam().played);
}

// The window is half-open: at kSameCueMs - 1 the second income is dropped, at exactly kSameCueMs
// it plays again, and a different cue at the same moment always plays.
INSTANTIATE_TEST_SUITE_P(
    Repeats, SoundCuesRepeatTest,
    ::testing::Values(RepeatCase{"the same at once", "income", 0, {"income-tick 0.5"}},
                      RepeatCase{"the same just within",
                                 "income",
                                 SoundCues::kSameCueMs - 1,
                                 {"income-tick 0.5"}},
                      RepeatCase{"the same just after",
                                 "income",
                                 SoundCues::kSameCueMs,
                                 {"income-tick 0.5", "income-tick 0.5"}},
                      RepeatCase{"another at once", "pause", 0, {"income-tick 0.5", "pause 0.5"}}),
    tests::CaseName());

// A press on a control whose click changed the screen is heard; a refusal is not, and a press
// that paid is heard as its payment.
TEST_F(SoundCuesFixture, APressIsHeardWhenItsClickChangedTheScreen) {
    // NEW GAME is a press that changed the screen, so it is heard as one press.
    NewGame();
    EXPECT_EQ(player.Played(), Cues{"press 0.5"}) << "NEW GAME";
    Click(OverviewWindow().EtiConsCenter);
    // The clock moves on between presses, since the same cue within SoundCues::kSameCueMs is heard
    // only once.
    now += 100;
    player.asked.clear();
    SelectLine(0);
    EXPECT_EQ(player.Played(), Cues{"press 0.5"}) << "a line chosen";
    now += 100;
    player.asked.clear();
    Click(ConstructionWindow().EtiBuild);
    // With the starting stocks the BUILD is refused, and a refusal plays no press.
    EXPECT_EQ(player.Played(), Cues{}) << "a BUILD refused changes nothing";
    // The price is weighed against the stocks as the line is chosen.
    SetStocks({"150", "250", "600", "300"});
    SelectLine(0);
    now += 100;
    player.asked.clear();
    Click(ConstructionWindow().EtiBuild);
    // A paid BUILD is heard as its payment and the construction begun, with no press cue beside
    // them.
    EXPECT_EQ(player.Played(), (Cues{"payment 0.5", "construction-begun 0.5"})) << "a BUILD paid";
}

TEST_F(SoundCuesFixture, APressByTheKeysIsHeardAsAClick) {
    NewGame();
    Click(OverviewWindow().EtiConsCenter);
    now += 100;
    // Down chooses the first line; the press it causes is cleared just after.
    Key(Qt::Key_Down);
    player.asked.clear();
    // Tab reaches BUILD and Return presses it, still refused for want of stocks.
    Key(Qt::Key_Tab);
    Key(Qt::Key_Return);
    EXPECT_EQ(player.Played(), Cues{}) << "BUILD refused, from the keys";
    // A second Tab moves on to BACK, checked before pressing it, so the press heard comes from
    // BACK.
    Key(Qt::Key_Tab);
    EXPECT_EQ(game.GameStage().FocusedControl(), &ConstructionWindow().EtiBack);
    Key(Qt::Key_Return);
    EXPECT_EQ(player.Played(), Cues{"press 0.5"}) << "BACK";
}

TEST_F(SoundCuesFixture, TheSeaPlaysWhenWantedAndHoldsWhileThePlayerIsAway) {
    // Settings reach the sounds only through Refresh; the pause and resume below change the loop
    // without one.
    settings.Set(GameSettings::Switch::SeaAmbience, true);
    settings.SetVolume(GameSettings::Volume::Ambience, 75);
    sounds.Refresh();
    // The ambience volume of 75 is asked as a loop at 0.75.
    EXPECT_EQ(player.asked.back(), "loop ambience 0.75");
    windowActive = false;
    sounds.Refresh();
    EXPECT_EQ(player.asked.back(), "stop loop") << "muted while away";
    windowActive = true;
    sounds.Refresh();
    NewGame();
    game.TogglePause();
    EXPECT_EQ(player.asked.back(), "stop loop") << "held by the pause";
    game.TogglePause();
    EXPECT_EQ(player.asked.back(), "loop ambience 0.75") << "back with the game";
    settings.Set(GameSettings::Switch::SoundOn, false);
    sounds.Refresh();
    // The sound switched off silences everything, not only the loop.
    EXPECT_EQ(player.asked.back(), "silence");
}

}  // namespace
}  // namespace torvella
