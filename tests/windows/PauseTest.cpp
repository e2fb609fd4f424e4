// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "forms/Container.h"
#include "forms/Frame.h"
#include "tests/CaseName.h"
#include "tests/windows/SaveFixture.h"

namespace torvella {
namespace {

// 10 × 60 × 1000 = 600000 milliseconds, worked out in qint64.
constexpr qint64 kTenMinutes = qint64{10} * 60 * 1000;

void Key(forms::Stage& stage, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&stage, static_cast<Qt::Key>(key), modifiers);
}

// The game's three timers: each one's game milliseconds to its next event, -1 when off.
std::vector<int> TimeLeft(Game& game) {
    // The order is income, construction, order; every comparison of the returned vectors relies on
    // it.
    GameWorld& world = game.World();
    return {world.MinRess().Remaining(), world.Construction().MinBuild.Remaining(),
            world.Resource().MinAnemon.Remaining()};
}

// The fixture is SaveFixture, so the game's save can be read with Saved() and taken with Saver().
class PauseTest : public SaveFixture {
  protected:
    void GameKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Key(game.GameStage(), key, modifiers);
    }
};

// A second game beside the test's own, played with the same moves.
class OtherGame : public SaveFixture {
  public:
    // Test declares TestBody as pure, so it must be overridden before an OtherGame can be made as
    // a plain object beside the running test.
    void TestBody() override {}
};

// The sum of the grey levels of an area: less when it is dimmed.
qint64 Brightness(const QImage& image, const QRect& area) {
    // QRect's bottom and right are inclusive, hence the <=; a 100 × 100 square adds up 10000 grey
    // levels.
    qint64 sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            sum += qGray(image.pixel(x, y));
        }
    }
    return sum;
}

// The box of the white ink in the image: the veil's caption, as nothing else under the
// veil stays white.
QRect WhiteInk(const QImage& image) {
    // Each white pixel is joined to the box. A null QRect joined with another gives the other, so
    // the box stays empty only when no pixel is whiter than 240.
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 240) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// A point in the game at which to pause: its case name, and the steps that bring a fresh game
// there.
struct PausePoint {
    std::string what;
    std::function<void(SaveFixture&)> reach;
};

class PauseTableTest : public PauseTest, public ::testing::WithParamInterface<PausePoint> {};

// Ten minutes paused change nothing; resumed, the timer due first fires exactly when it had
// left, not a millisecond sooner or later, and the others have counted on alike.
TEST_P(PauseTableTest, EachTimerKeepsItsTimeLeftToTheMillisecond) {
    NewGame();
    // The point is reached after NewGame, so each of its steps acts on a running game.
    GetParam().reach(*this);
    const std::vector<int> before = TimeLeft(game);
    GameKey(Qt::Key_P);
    ASSERT_TRUE(game.Paused());
    // This snapshot of the whole save must still be equal after ten paused minutes.
    const SavedGame atPause = game.Saver().Take();
    Advance(kTenMinutes);
    EXPECT_EQ(TimeLeft(game), before);
    EXPECT_EQ(game.Saver().Take(), atPause);
    GameKey(Qt::Key_P);
    ASSERT_FALSE(game.Paused());
    EXPECT_EQ(TimeLeft(game), before);

    // The first timer due is the smallest time left among the timers that are on; timers at −1 are
    // left out.
    int first = std::numeric_limits<int>::max();
    for (const int left : before) {
        first = left >= 0 ? std::min(first, left) : first;
    }
    Advance(first - 1);
    for (std::size_t i = 0; i < before.size(); ++i) {
        // For example, if before were {100, −1, 40}, first is 40; after 39 ms the times left must
        // be {61, −1, 1}.
        EXPECT_EQ(TimeLeft(game)[i], before[i] < 0 ? -1 : before[i] - (first - 1)) << i;
    }
    Advance(1);
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] == first) {
            // A timer that fired starts over at once, so 0 left would mean it had not fired on its
            // millisecond.
            EXPECT_NE(TimeLeft(game)[i], 0) << i << " fired on its millisecond";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WhereThePauseFalls, PauseTableTest,
                         ::testing::Values(PausePoint{"an income tick's first millisecond",
                                                      [](SaveFixture& f) { f.Advance(1); }},
                                           PausePoint{"an income tick's middle millisecond",
                                                      [](SaveFixture& f) { f.Advance(15000); }},
                                           PausePoint{"an income tick's last millisecond",
                                                      [](SaveFixture& f) { f.Advance(29999); }},
                                           PausePoint{"a construction",
                                                      [](SaveFixture& f) {
                                                          // The construction point: the wonder is started and
                                                          // the pause falls 77 ms past its fortieth job tick.
                                                          f.Rich();
                                                          f.Build(kWonderLine);
                                                          f.Advance(f.kJobTick * 40 + 77);
                                                      }},
                                           PausePoint{"an order",
                                                      [](SaveFixture& f) {
                                                          // The order point: the coral is ordered and the
                                                          // pause falls 199 ms past its twelfth job tick.
                                                          f.Order(kCoral);
                                                          f.Advance(f.kJobTick * 12 + 199);
                                                      }},
                                           PausePoint{"both",
                                                      [](SaveFixture& f) {
                                                          f.Rich();
                                                          f.Build(kWonderLine);
                                                          // The order starts 123 ms after the construction, so
                                                          // the two job timers do not run out together.
                                                          f.Advance(123);
                                                          f.Order(kCoral);
                                                          f.Advance(f.kJobTick * 30 + 1);
                                                      }}),
                         tests::CaseName());

// A thousand pauses, each at another millisecond, lose or gain nothing against a game that
// was never paused.
TEST_F(PauseTest, AThousandPausesLoseNoMillisecond) {
    OtherGame steady;
    // Both games get the same moves, so they start out equal, which the ASSERT below checks.
    for (SaveFixture* played : std::initializer_list<SaveFixture*>{this, &steady}) {
        played->NewGame();
        played->Rich();
        played->Build(kWonderLine);
        played->Order(kCoral);
    }
    ASSERT_EQ(steady.game.Saver().Take(), game.Saver().Take());
    for (int i = 0; i < 1000; ++i) {
        // Step lengths run from 1 to 211 ms: i = 0 gives 1, i = 1 gives 38, i = 6 gives 1 + 222 %
        // 211 = 12.
        const qint64 step = 1 + (i * 37) % 211;
        Advance(step);
        steady.Advance(step);
        // Only this game is paused. It then lives 1 + i % 5000 ms more, 1 to 1000 ms since i stays
        // below 1000, while the steady game lives none.
        game.TogglePause();
        Advance(1 + i % 5000);
        game.TogglePause();
    }
    EXPECT_EQ(TimeLeft(game), TimeLeft(steady.game));
    EXPECT_EQ(game.Saver().Take(), steady.game.Saver().Take());
}

TEST_F(PauseTest, TheKeysPauseResumeAndChangeTheSpeed) {
    NewGame();
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool paused;
        int speed;
    };
    // Each row is a key, its modifiers, and the pause state and speed that must follow. Shift+Plus
    // and = raise the speed 1 → 2 → 4, and keypad + stays at 4. The minus keys lower it 4 → 2 → 1
    // and stay at 1. P and Pause each toggle the pause, and Ctrl+P changes nothing.
    const std::vector<Step> steps = {
        {Qt::Key_Plus, Qt::ShiftModifier, false, 2},   {Qt::Key_Equal, Qt::NoModifier, false, 4},
        {Qt::Key_Plus, Qt::KeypadModifier, false, 4},  {Qt::Key_Minus, Qt::NoModifier, false, 2},
        {Qt::Key_Minus, Qt::KeypadModifier, false, 1}, {Qt::Key_Minus, Qt::NoModifier, false, 1},
        {Qt::Key_P, Qt::NoModifier, true, 1},          {Qt::Key_P, Qt::NoModifier, false, 1},
        {Qt::Key_Pause, Qt::NoModifier, true, 1},      {Qt::Key_Pause, Qt::NoModifier, false, 1},
        {Qt::Key_P, Qt::ControlModifier, false, 1},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        GameKey(steps[i].key, steps[i].modifiers);
        EXPECT_EQ(game.Paused(), steps[i].paused) << i;
        EXPECT_EQ(game.Speed(), steps[i].speed) << i;
    }
}

TEST_F(PauseTest, TheSpeedShowsInTheCornerWhenItIsNotX1) {
    NewGame();
    forms::Stage& stage = game.GameStage();
    EXPECT_TRUE(stage.CornerText().isEmpty());
    // Asking for 3 is refused and leaves ×4 showing; going back to 1 clears the corner.
    const std::vector<std::pair<int, QString>> speeds = {{2, QStringLiteral("\u00D72")},
                                                         {4, QStringLiteral("\u00D74")},
                                                         {3, QStringLiteral("\u00D74")},
                                                         {1, QString()}};
    for (const auto& [rate, text] : speeds) {
        game.SetSpeed(rate);
        EXPECT_EQ(stage.CornerText(), text) << rate;
    }
}

// The speed lies where no control of any screen lies, with both jobs' progress bars on show;
// the corner scales with the stage, so this holds at every scale.
TEST_F(PauseTest, TheSpeedCoversNoControlOnAnyScreen) {
    NewGame();
    // With the construction and the order both running, both progress bars are on show.
    Rich();
    Build(kWonderLine);
    Order(kCoral);
    game.SetSpeed(4);
    const QRectF corner = game.GameStage().CornerTwips();
    ASSERT_FALSE(corner.isEmpty());
    // The corner must lie wholly within the stage's twips.
    EXPECT_TRUE(QRectF(QPointF(), QSizeF(Game::kStageTwips)).contains(corner));
    // It is held in a std::function so that it can call itself for frames. A frame's children are
    // placed from the frame's own top-left, passed here as the new origin.
    const std::function<void(const forms::Container&, QPointF, const char*)> expectClear =
        [&](const forms::Container& container, QPointF origin, const char* screen) {
            for (const forms::Control* control : container.Children()) {
                // Hidden controls are skipped; only what shows must stay clear of the corner.
                if (!control->Shown()) {
                    continue;
                }
                const QRectF box = control->RectInForm().translated(origin);
                EXPECT_FALSE(box.intersects(corner)) << screen;
                if (const auto* frame = dynamic_cast<const forms::Frame*>(control)) {
                    expectClear(*frame, box.topLeft(), screen);
                }
            }
        };
    for (const char* screen : {"Overview", "Construction", "Ressource"}) {
        GoTo(screen);
        for (forms::Form* form :
             {static_cast<forms::Form*>(&BarWindow()), &runtime.Forms().Get(screen)}) {
            expectClear(*form, form->ClientTwips().topLeft(), screen);
        }
    }
}

// While paused the game is dimmed with PAUSED over it; a click does nothing but resume.
TEST_F(PauseTest, UnderTheVeilTheFirstClickOrKeyResumesAndDoesNothingElse) {
    NewGame();
    forms::Stage& stage = game.GameStage();
    const QImage running = stage.grab().toImage();
    GameKey(Qt::Key_P);
    EXPECT_EQ(stage.VeilCaption(), "PAUSED");
    const QImage paused = stage.grab().toImage();
    // A 100 × 100 pixel square centred on the resource center's picture.
    const QRect picture(Centre(OverviewWindow().ImgRessCenter) - QPoint(50, 50), QSize(100, 100));
    // Paused, the square must be less than three quarters as bright as when running.
    EXPECT_LT(Brightness(paused, picture), Brightness(running, picture) * 3 / 4);

    // EXIT is clicked under the veil: the click only resumes, and no end is recorded.
    Click(*BarWindow().EtiRess[4]);
    EXPECT_TRUE(ends.empty()) << "EXIT under the veil only resumes";
    EXPECT_FALSE(game.Paused());
    EXPECT_TRUE(stage.VeilCaption().isEmpty());
    // Once resumed, the stage must look exactly as it did before the pause.
    EXPECT_EQ(stage.grab().toImage(), running);

    GameKey(Qt::Key_P);
    GameKey(Qt::Key_Tab);
    EXPECT_FALSE(game.Paused()) << "Tab resumes";
    GameKey(Qt::Key_P);
    // Shift+Plus would raise the speed, but under the veil it only resumes, so the speed stays 1.
    GameKey(Qt::Key_Plus, Qt::ShiftModifier);
    EXPECT_FALSE(game.Paused());
    EXPECT_EQ(game.Speed(), 1) << "a key under the veil only resumes";
    GameKey(Qt::Key_P);
    // Shift alone is no key of the game, so the game stays paused.
    GameKey(Qt::Key_Shift);
    EXPECT_TRUE(game.Paused()) << "a modifier alone is no key of the game";
    // The first click only resumes and the second one is the real click on EXIT, which ends the
    // game with code 0.
    Click(*BarWindow().EtiRess[4]);
    Click(*BarWindow().EtiRess[4]);
    EXPECT_EQ(ends, std::vector<int>{0});
}

// The caption stands in the middle of the stage, whole, and grows with it.
TEST_F(PauseTest, PausedIsReadableAtEveryScale) {
    NewGame();
    game.TogglePause();
    forms::Stage& stage = game.GameStage();
    for (const double scale : {0.5, 1.0, 2.0, 3.0}) {
        // The stage runs from 512 × 384 at a scale of 0.5 to 3072 × 2304 at 3.
        stage.resize(QSize(1024, 768) * scale);
        const QImage shot = stage.grab().toImage();
        const QRect ink = WhiteInk(shot);
        ASSERT_FALSE(ink.isEmpty()) << scale;
        // The caption must stay at least 2 pixels inside every edge, so it is not cut off.
        EXPECT_TRUE(QRect(QPoint(2, 2), shot.size() - QSize(4, 4)).contains(ink)) << scale;
        // The caption's centre may be off the stage's centre by at most 4 × scale pixels across
        // and 8 × scale down; at a scale of 2 that is 8 and 16 pixels.
        EXPECT_LE(std::abs(ink.center().x() - shot.width() / 2), 4 * scale) << scale;
        EXPECT_LE(std::abs(ink.center().y() - shot.height() / 2), 8 * scale) << scale;
        EXPECT_GE(ink.height(), 40 * scale) << scale;
        EXPECT_GE(ink.width(), 200 * scale) << scale;
    }
}

TEST_F(PauseTest, AScreenReaderHearsThePauseAndItsPressOnlyResumes) {
    NewGame();
    QAccessibleInterface* stage = QAccessible::queryAccessibleInterface(&game.GameStage());
    // The name is read through the same interface both before and after the pause.
    EXPECT_EQ(stage->text(QAccessible::Name), "TORVELLA II");
    game.TogglePause();
    EXPECT_EQ(stage->text(QAccessible::Name), "TORVELLA II, PAUSED");
    // The accessible press on the construction link only resumes, and the overview stays shown.
    OverviewWindow().EtiConsCenter.Accessible()->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(game.Paused());
    EXPECT_TRUE(OverviewWindow().Visible()) << "the press only resumed";
    EXPECT_EQ(stage->text(QAccessible::Name), "TORVELLA II");
}

TEST_F(PauseTest, PausingResumingAndEachSpeedAreSavedAtOnce) {
    NewGame();
    Advance(1234);
    game.TogglePause();
    // The save is written at the moment of the pause, not later.
    ASSERT_TRUE(Saved().has_value());
    EXPECT_TRUE(Saved()->Paused);
    // 1234 ms after the new game, the income is due kIncomeTick − 1234 ms later.
    EXPECT_EQ(Saved()->MsToIncome, kIncomeTick - 1234);
    game.SetSpeed(4);
    EXPECT_EQ(Saved()->Speed, 4);
    game.TogglePause();
    EXPECT_FALSE(Saved()->Paused);
}

TEST_F(PauseTest, NothingHappensBeforeTheGameIsUnderWay) {
    int changes = 0;
    // Only pause, resume and speed events are counted.
    const auto listening = game.World().Events().Subscribe([&changes](const GameEvent& event) {
        changes += event.Is<GameEvent::Paused>() || event.Is<GameEvent::Resumed>() ||
                   event.Is<GameEvent::SpeedChanged>();
    });
    // Before NewGame, pausing and speeding up change nothing and raise no event.
    game.TogglePause();
    game.FasterSpeed();
    EXPECT_FALSE(game.Paused());
    EXPECT_EQ(game.Speed(), 1);
    EXPECT_EQ(changes, 0);
    NewGame();
    game.TogglePause();
    game.FasterSpeed();
    game.SetSpeed(2);
    game.SetSpeed(3);
    // The pause counts as 1 and FasterSpeed, 1 → 2, as 2. SetSpeed(2) is no change and SetSpeed(3)
    // is refused.
    EXPECT_EQ(changes, 2) << "a rate unchanged or refused is no change";
}

// A whole game, played alike at x1 and at x4 for a quarter of the real time, ends with the
// same stocks, incomes, buildings and fills.
TEST_F(PauseTest, AWholeGameAtX4EndsAsAtX1AfterTheSameGameTime) {
    constexpr qint64 kRound = qint64{240} * 1000;
    // perStep divides the real milliseconds, so at ×4 each Advance gives the same game time as at
    // ×1.
    const auto play = [](SaveFixture& f, qint64 perStep) {
        f.Rich();
        for (int round = 0; round < 4; ++round) {
            f.Build(0);
            // Each round orders a different one of the four resources.
            f.Order(round);
            f.Advance(kRound / perStep);
        }
        // Three more income ticks, in game time, before the two games are compared.
        f.Advance(kIncomeTick * 3 / perStep);
    };
    NewGame();
    play(*this, 1);
    const SavedGame steady = game.Saver().Take();
    const Figures steadyStocks = BarStocks();

    OtherGame fast;
    fast.NewGame();
    // Two steps up from ×1 reach ×4.
    fast.game.FasterSpeed();
    fast.game.FasterSpeed();
    ASSERT_EQ(fast.game.Speed(), 4);
    play(fast, 4);
    SavedGame atX4 = fast.game.Saver().Take();
    EXPECT_EQ(atX4.Speed, 4);
    // Only the speed may differ, so it is set back before the whole save is compared.
    atX4.Speed = 1;
    EXPECT_EQ(atX4, steady);
    const auto& stocks = fast.BarWindow().EtiRess;
    EXPECT_EQ((Figures{stocks[0]->Text(), stocks[1]->Text(), stocks[2]->Text(), stocks[3]->Text()}),
              steadyStocks);
    EXPECT_TRUE(steady.Buildings.empty()) << "the game was played to its end";
}

TEST_F(PauseTest, APausedGameAtX2ComesBackPausedAtX2AndGoesOnInStep) {
    NewGame();
    Rich();
    Build(kWonderLine);
    Order(kCoral);
    // Thirty-three job ticks pass at ×1 before the speed changes.
    Ticks(33);
    game.SetSpeed(2);
    // At ×2, 555 real milliseconds are 1110 game milliseconds.
    Advance(555);
    game.TogglePause();
    // Ending the runtime leaves the paused save on disk for the next game to load.
    runtime.End();
    ASSERT_TRUE(Saved().has_value());

    // A second game is opened from the same save, as when the program starts again.
    PlayedGame next(SavePath());
    next.game.Continue();
    EXPECT_TRUE(next.game.Paused());
    EXPECT_EQ(next.game.Speed(), 2);
    EXPECT_EQ(next.game.GameStage().VeilCaption(), "PAUSED");
    EXPECT_EQ(next.game.GameStage().CornerText(), QStringLiteral("\u00D72"));
    const SavedGame taken = next.game.Saver().Take();
    EXPECT_EQ(taken, *Saved());
    // Ten minutes on the next game's clock change nothing while it is paused.
    next.clock.Advance(kTenMinutes);
    EXPECT_EQ(next.game.Saver().Take(), taken);

    Key(next.game.GameStage(), Qt::Key_P);
    EXPECT_FALSE(next.game.Paused());
    const int left = TimeLeft(next.game)[0];
    // The income time left is a full tick minus 33 job ticks minus the 1110 game milliseconds
    // played at ×2.
    ASSERT_EQ(left, kIncomeTick - kJobTick * 33 - qint64{555} * 2);
    // left / 2 − 1 real milliseconds are left − 2 game milliseconds at ×2, so 2 remain.
    next.clock.Advance(left / 2 - 1);
    EXPECT_EQ(TimeLeft(next.game)[0], 2);
    // One more real millisecond is two game milliseconds: the income fires and its timer starts
    // over at a full tick.
    next.clock.Advance(1);
    EXPECT_EQ(TimeLeft(next.game)[0], kIncomeTick) << "the income came after its time at x2";
}

TEST_F(PauseTest, AFormat1GameContinuesAtX1Running) {
    // An empty SavedGame is written and then reshaped into format 1: it has no pause, speed or
    // history, and its income is 4000 ms away.
    QJsonObject root = QJsonDocument::fromJson(SavedGameJson::Write(SavedGame{})).object();
    root["format"] = 1;
    root["nextIncomeInMs"] = 4000;
    root.remove("paused");
    root.remove("speed");
    root.remove("history");
    WriteFile(SavePath(), QJsonDocument(root).toJson());
    PlayedGame next(SavePath());
    // Loading the old format shows no message box.
    ASSERT_TRUE(next.boxes.empty());
    next.game.Continue();
    EXPECT_FALSE(next.game.Paused());
    EXPECT_EQ(next.game.Speed(), 1);
    EXPECT_TRUE(next.game.GameStage().VeilCaption().isEmpty());
    // 3999 ms is one short of the income, so the first stock still reads 100; the next millisecond
    // raises it to 150.
    next.clock.Advance(3999);
    EXPECT_EQ(next.BarWindow().EtiRess[0]->Text(), "100");
    next.clock.Advance(1);
    EXPECT_EQ(next.BarWindow().EtiRess[0]->Text(), "150");
    next.Settle();
    const QByteArray rewritten = FileBytes(SavePath());
    // The save written at the income tick is in format 3 and has the speed in it.
    EXPECT_TRUE(rewritten.contains("\"format\":3")) << "the income tick wrote it anew";
    EXPECT_TRUE(rewritten.contains("\"speed\":1"));
}

class InactiveTest : public PauseTest {
  protected:
    // The stage is shown and made active, so that each test starts from a game that has the
    // activation.
    void SetUp() override {
        NewGame();
        game.GameStage().show();
        QApplication::setActiveWindow(&game.GameStage());
    }
};

// Pausing when inactive is off unless it is turned on, so losing the activation and being
// minimised do not pause the game.
TEST_F(InactiveTest, OffAtFirstTheGameRunsOnWhenThePlayerGoesElsewhere) {
    QApplication::setActiveWindow(nullptr);
    game.GameStage().showMinimized();
    EXPECT_FALSE(game.Paused());
}

TEST_F(InactiveTest, WhenOnLeavingPausesAndComingBackDoesNotResume) {
    game.SetPauseWhenInactive(true);
    QApplication::setActiveWindow(nullptr);
    EXPECT_TRUE(game.Paused()) << "another program took the activation";
    QApplication::setActiveWindow(&game.GameStage());
    EXPECT_TRUE(game.Paused());
    // The player resumes the game by hand, and minimising pauses it again.
    game.TogglePause();
    game.GameStage().showMinimized();
    EXPECT_TRUE(game.Paused()) << "minimised";
    game.GameStage().showNormal();
    QApplication::setActiveWindow(&game.GameStage());
    EXPECT_TRUE(game.Paused());
}

TEST_F(InactiveTest, AWindowOfTheGameOverTheStageIsNoLeaving) {
    game.SetPauseWhenInactive(true);
    QWidget dialog;
    dialog.show();
    // Another window of the application takes the activation, and the game does not count that as
    // leaving.
    QApplication::setActiveWindow(&dialog);
    EXPECT_FALSE(game.Paused());
}

}  // namespace
}  // namespace torvella
