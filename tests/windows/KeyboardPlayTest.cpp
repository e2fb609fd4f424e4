// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QImage>
#include <QRgb>

#include "tests/windows/GameFixture.h"

namespace torvella {
namespace {

// A whole game without the mouse, and the mouse's other buttons.
class KeyboardPlayTest : public GameFixture {
  protected:
    // Sends one press and release of the key to the given stage; the key comes as an int so that
    // Qt::Key values and plain codes can both be passed.
    static void Key(forms::Stage& stage, int key,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&stage, static_cast<Qt::Key>(key), modifiers);
    }
    void GameKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Every key of the game proper goes to the game stage, not the title's.
        Key(game.GameStage(), key, modifiers);
    }
    forms::Control* Focused() { return game.GameStage().FocusedControl(); }
    // Tabs until the control has the focus; fails when a whole round misses it.
    void TabTo(const forms::Control& control) {
        // The loop looks at the focus once more than the chain has controls. With a chain of four
        // it looks five times and tabs four, so the control is found wherever the focus starts, as
        // long as Tab walks the chain in a ring.
        for (std::size_t step = 0; step <= game.GameStage().FocusChain().size(); ++step) {
            if (Focused() == &control) {
                return;
            }
            GameKey(Qt::Key_Tab);
        }
        // FAIL leaves this helper only, so the calling test goes on from here with the failure
        // recorded.
        FAIL() << "the focus chain misses the control";
    }
    // The ring runs a few pixels outside the focused control's box, in a colour of its own.
    static bool RingAround(const forms::Control& control) {
        // Only this exact colour counts as the ring; a pixel that is merely close to it does not.
        constexpr QRgb kRing = qRgb(255, 215, 0);
        const QImage shot = control.OwnerForm().GetStage().grab().toImage();
        const QRectF box = control.RectInForm();
        // The pixel on the middle of the control's top edge; the ring is looked for straight above
        // it.
        const QPoint edge = Pixel(control.OwnerForm(), QPointF(box.center().x(), box.top()));
        // The ring may lie one to six pixels above the edge, whatever width it is drawn with.
        for (int above = 1; above <= 6; ++above) {
            if (shot.pixel(edge - QPoint(0, above)) == kRing) {
                return true;
            }
        }
        return false;
    }
    // The screen shows its focus on the control, with a ring or without one.
    static void ExpectFocus(const char* screen, const forms::Control& control, bool ring) {
        // Every failure below is labelled with the screen's name, so one call per screen tells
        // which screen went wrong.
        SCOPED_TRACE(screen);
        const forms::Stage& stage = control.OwnerForm().GetStage();
        // Focus is checked three ways: the stage's focused control, the stage's flag for the ring,
        // and the ring's pixels on the grabbed image. The flag and the drawing must agree.
        EXPECT_EQ(stage.FocusedControl(), &control);
        EXPECT_EQ(stage.FocusRingShown(), ring);
        EXPECT_EQ(RingAround(control), ring);
    }
    void KeyboardNewGame() {
        // The title starts with NEW GAME focused, so Return alone starts a game. A failed ASSERT
        // here ends this helper only.
        ASSERT_EQ(game.TitleStage().FocusedControl(), &TitreWindow().EtiNew);
        Key(game.TitleStage(), Qt::Key_Return);
        ASSERT_TRUE(OverviewWindow().Visible());
    }
};

TEST_F(KeyboardPlayTest, TabVisitsEveryControlThatActsOnEachScreenWithExitLast) {
    KeyboardNewGame();
    Overview& o = OverviewWindow();
    Construction& c = ConstructionWindow();
    Ressource& r = RessourceWindow();
    // The bar's fifth label is EXIT; it closes every screen's chain.
    forms::Control* exit = BarWindow().EtiRess[4];
    struct Screen {
        const char* name;
        std::vector<forms::Control*> chain;
    };
    const std::vector<Screen> screens = {
        {"Overview",
         {&o.ImgRessCenter, &o.ImgConsCenter, &o.EtiRessCenter, &o.EtiConsCenter, exit}},
        {"Construction", {&c.ListBuild, &c.EtiBuild, &c.EtiBack, exit}},
        {"Ressource",
         {r.Label1[5], r.Label1[0], r.Label1[1], r.Label1[2], r.Label1[3], &r.EtiAnemon,
          &r.ImgAnemon, &r.EtiBack, exit}}};
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        // All three screens are hidden and then one is shown, so the chain that is compared
        // belongs to that screen and the bar alone.
        runtime.Dispatch([&] {
            for (const char* other : {"Overview", "Construction", "Ressource"}) {
                runtime.Forms().Get(other).Hide();
            }
            runtime.Forms().Get(screen.name).Show();
        });
        EXPECT_EQ(game.GameStage().FocusChain(), screen.chain);
        // Showing a screen must move the focus to its first control, not leave it on the screen
        // that was shown before.
        EXPECT_EQ(Focused(), screen.chain.front()) << "the screen takes the focus as it shows";
    }
}

TEST_F(KeyboardPlayTest, AGameFromNewGameToExitWithTheKeysAlone) {
    KeyboardNewGame();
    // ImgConsCenter comes second in the overview's chain, so one Tab reaches it from the first
    // control.
    TabTo(OverviewWindow().ImgConsCenter);
    GameKey(Qt::Key_Return);
    Construction& c = ConstructionWindow();
    ASSERT_TRUE(c.Visible());
    EXPECT_EQ(Focused(), &c.ListBuild);

    // A thousand of each resource is enough to pay for the barrack with some left over.
    SetStocks({"1000", "1000", "1000", "1000"});
    GameKey(Qt::Key_End);
    GameKey(Qt::Key_Home);
    EXPECT_EQ(c.ListBuild.ListIndex(), 0);
    EXPECT_EQ(BarPrice(), (Figures{"100", "100", "500", "250"}));
    // The chain runs list, build, back, exit, so one Tab lands on the build label and Space
    // presses it.
    GameKey(Qt::Key_Tab);
    GameKey(Qt::Key_Space);
    // Each stock minus the barrack's price: 1000 − 100 = 900, 1000 − 100 = 900, 1000 − 500 = 500
    // and 1000 − 250 = 750.
    EXPECT_EQ(BarStocks(), (Figures{"900", "900", "500", "750"}));
    // The build timer running is the sign that the construction started.
    EXPECT_TRUE(c.Model().MinBuild.Enabled());

    TabTo(c.EtiBack);
    GameKey(Qt::Key_Return);
    TabTo(OverviewWindow().EtiRessCenter);
    GameKey(Qt::Key_Return);
    Ressource& r = RessourceWindow();
    // Label1[2] is the coral, as kCoral says; Return on it chooses it as the resource.
    TabTo(*r.Label1[2]);
    GameKey(Qt::Key_Return);
    EXPECT_EQ(r.ImgRess.Picture(), r.ImgRessource[2]->Picture());
    TabTo(r.ImgAnemon);
    // Focus does what hover does for the mouse: the bar shows the anemone's price before it is
    // pressed.
    EXPECT_EQ(BarPrice(), (Figures{"50", "100", "0", "0"})) << "focus shows the price as hover";
    GameKey(Qt::Key_Return);
    // The anemone cost 50 and 100 of the first two stocks: 900 − 50 = 850 and 900 − 100 = 800; the
    // other two are unchanged.
    EXPECT_EQ(BarStocks(), (Figures{"850", "800", "500", "750"}));
    EXPECT_TRUE(r.Model().MinAnemon.Enabled());

    // Ctrl+Q ends the game with code 0, which the fixture records in ends.
    GameKey(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(ends, std::vector<int>{0});
}

// Every screen takes the focus as it shows, but only a keyboard player sees the ring.
TEST_F(KeyboardPlayTest, AMouseOnlyGameShowsNoFocusRingOnAnyScreen) {
    // At the start the title already has NEW GAME focused, but with no ring, because no key has
    // been pressed yet.
    ExpectFocus("title", TitreWindow().EtiNew, false);
    NewGame();
    ExpectFocus("overview", OverviewWindow().ImgRessCenter, false);
    Click(OverviewWindow().EtiConsCenter);
    ExpectFocus("construction center", ConstructionWindow().ListBuild, false);
    SelectLine(0);
    ExpectFocus("construction center, a line chosen", ConstructionWindow().ListBuild, false);
    Click(ConstructionWindow().EtiBack);
    Click(OverviewWindow().ImgRessCenter);
    // Label1[5] is the first control of the resource center's chain.
    ExpectFocus("resource center", *RessourceWindow().Label1[5], false);
}

TEST_F(KeyboardPlayTest, AKeyboardGameShowsTheFocusRingOnEveryScreenUntilTheMouseComes) {
    // One Tab on the title leaves the focus on NEW GAME and makes the ring show.
    Key(game.TitleStage(), Qt::Key_Tab);
    ExpectFocus("title", TitreWindow().EtiNew, true);
    Key(game.TitleStage(), Qt::Key_Return);
    ExpectFocus("overview", OverviewWindow().ImgRessCenter, true);
    // Return on the overview's first control, the resource picture, opens the resource center.
    GameKey(Qt::Key_Return);
    ExpectFocus("resource center", *RessourceWindow().Label1[5], true);
    TabTo(RessourceWindow().EtiBack);
    GameKey(Qt::Key_Return);
    TabTo(OverviewWindow().ImgConsCenter);
    GameKey(Qt::Key_Return);
    ExpectFocus("construction center", ConstructionWindow().ListBuild, true);

    // A mouse click hides the ring again, even on a screen that keys had opened before.
    Click(ConstructionWindow().EtiBack);
    Click(OverviewWindow().ImgConsCenter);
    ExpectFocus("construction center, by the mouse", ConstructionWindow().ListBuild, false);
    // The first key after the mouse brings the ring back.
    GameKey(Qt::Key_Down);
    ExpectFocus("construction center, a line chosen", ConstructionWindow().ListBuild, true);
}

TEST_F(KeyboardPlayTest, TheStockFiguresTakeNoKeyAndNoStrayKeyEndsTheGame) {
    KeyboardNewGame();
    const std::vector<forms::Control*> chain = game.GameStage().FocusChain();
    // The four stock figures, EtiRess[0] to [3], are shown but never part of the focus chain.
    for (std::size_t i = 0; i < Ledger::kResources; ++i) {
        EXPECT_EQ(std::count(chain.begin(), chain.end(), BarWindow().EtiRess[i]), 0);
    }
    // None of these keys ends the game or leaves the overview; only Ctrl+Q ends it, as the full
    // game above shows.
    for (const int key : {Qt::Key_Escape, Qt::Key_Q, Qt::Key_X, Qt::Key_Up, Qt::Key_End}) {
        GameKey(key);
    }
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(OverviewWindow().Visible());
}

TEST_F(KeyboardPlayTest, TheListHasTheFocusWheneverTheConstructionCenterShows) {
    OpenConstruction();
    Construction& c = ConstructionWindow();
    // Two Tabs move the focus off the list before the screen is left with the mouse.
    GameKey(Qt::Key_Tab);
    GameKey(Qt::Key_Tab);
    Click(c.EtiBack);
    Click(OverviewWindow().ImgConsCenter);
    EXPECT_EQ(Focused(), &c.ListBuild);
    GameKey(Qt::Key_Down);
    EXPECT_EQ(c.ListBuild.ListIndex(), 0);
    EXPECT_EQ(c.EtiInfo.Text(), "BARRACK\rUSED TO CREATE WAR FISHES");
}

TEST_F(KeyboardPlayTest, OnlyThePrimaryButtonClicksAnywhere) {
    NewGame();
    Bar& bar = BarWindow();
    const std::vector<const forms::Control*> targets = {
        bar.EtiRess[0], bar.EtiRess[2], bar.EtiRess[4], &OverviewWindow().ImgRessCenter,
        &OverviewWindow().EtiConsCenter};
    // Right and middle clicks go to the stock figures, EXIT and both links of the overview.
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        for (const forms::Control* target : targets) {
            QTest::mouseClick(&game.GameStage(), button, Qt::NoModifier, Centre(*target));
        }
    }
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(OverviewWindow().Visible());
    // No click even loaded the construction window.
    EXPECT_FALSE(IsLoaded("Construction"));
}

TEST_F(KeyboardPlayTest, F11TogglesFullScreen) {
    KeyboardNewGame();
    // F11 toggles the state both ways: the first press enters full screen and the second leaves
    // it.
    GameKey(Qt::Key_F11);
    EXPECT_TRUE(game.GameStage().windowState() & Qt::WindowFullScreen);
    GameKey(Qt::Key_F11);
    EXPECT_FALSE(game.GameStage().windowState() & Qt::WindowFullScreen);
}

}  // namespace
}  // namespace torvella
