// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessibleInterface>
#include <QImage>
#include <QKeySequence>
#include <algorithm>
#include <memory>

#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/ListBox.h"
#include "tests/forms/FormsFixture.h"

namespace torvella::forms {
namespace {

// Two forms side by side, their controls created out of reading order:
//
//   left form  (0,0)-(7000,11520)
//     below    (1000,5000)   a label that clicks
//     list     (1000,1000)   a list of three lines
//     right    (4000,1000)   a label that clicks, beside the list
//     plain    (1000,8000)   a label without a Click: never focused
//     framed   in a frame at (1000,9000), a label that clicks
//   right form (7000,0)-(15360,11520)
//     ending   (1000,1000)   a label that clicks, mouse-only
//     exit     (1000,5000)   a label that clicks, with the shortcut Ctrl+Q
class FocusTest : public FormsFixture {
  protected:
    // The right form starts at x 7000 with width 8360, so the two forms tile the stage's 15360
    // twips. The controls are made in the order below, list, beside, so the Tab test shows that
    // focus order comes from position, not creation.
    FocusTest()
        : left(LoadedForm("Left", QRect(0, 0, 7000, kStageHeight))),
          right(LoadedForm("Right", QRect(7000, 0, 8360, kStageHeight))),
          below(Clicking(left, left, QRect(1000, 5000, 1500, 400), "below")),
          list(left.Add<ListBox>(left, QRect(1000, 1000, 2500, 2000), Sans(), 0x400000, 0xFFFFFF)),
          beside(Clicking(left, left, QRect(4000, 1000, 1500, 400), "beside")),
          plain(left.Add<Label>(left, QRect(1000, 8000, 1500, 400), "plain", Sans(), 0xFFFFFF,
                                Qt::AlignLeft, false)),
          frame(left.Add<Frame>(left, QRect(1000, 9000, 3000, 1500), 0x400000, true)),
          framed(Clicking(left, frame, QRect(200, 200, 1500, 400), "framed")),
          ending(Clicking(right, right, QRect(1000, 1000, 1500, 400), "ending")),
          exit(Clicking(right, right, QRect(1000, 5000, 1500, 400), "exit")) {
        list.SetLines({{"one", 1}, {"two", 2}, {"three", 3}});
        list.Click = left.Logs("list.Click");
        // Plain reacts to the pointer but has no Click, so the focus order must skip it.
        plain.MouseMove = left.Logs("plain.MouseMove");
        // Mouse-only keeps ending out of the Tab order, as the expected order in the first test
        // shows.
        ending.SetMouseOnly(true);
        exit.Shortcut = QKeySequence(Qt::CTRL | Qt::Key_Q);
        // Right is shown first and left last, so the left form's list holds the focus when each
        // test starts.
        right.Show();
        left.Show();
        // This drops the Load and Activate entries written during setup, so each test sees only
        // its own events.
        log.clear();
    }

    // The rectangle is in the coordinates of the container passed as in: framed at (200,200)
    // inside the frame at (1000,9000) sits at (1200,9200) in the form. Log entries carry the
    // form's name, as in "Left.below.Click".
    Label& Clicking(RecordingForm& form, Container& in, QRect twips, const std::string& name) {
        auto& label = form.Add<Label>(in, twips, QString::fromStdString(name), Sans(), 0xFFFFFF,
                                      Qt::AlignLeft, false);
        label.Click = form.Logs(name + ".Click");
        label.MouseMove = form.Logs(name + ".MouseMove");
        return label;
    }

    // Takes an int so that the int loop variables in the tests can be passed; it is cast back to a
    // key.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&stage, static_cast<Qt::Key>(key), modifiers);
    }

    // The ring runs a few pixels outside the control's box, in a colour of its own.
    static bool RingAround(const Control& control) {
        // Only pixels of exactly this colour count as ring. The fixture's background and letterbox
        // colours differ from it.
        constexpr QRgb kRing = qRgb(255, 215, 0);
        Stage& on = control.OwnerForm().GetStage();
        // The stage is rendered into an image, so the check sees what would actually be painted.
        const QImage shot = on.grab().toImage();
        // RectInForm is relative to the form's client area. Adding the client's corner gives stage
        // twips, which is what ToPixels takes, just as Pixel does.
        const QRectF box =
            control.RectInForm().translated(control.OwnerForm().ClientTwips().topLeft());
        const QPoint edge = on.ToPixels(QPointF(box.center().x(), box.top())).toPoint();
        // Scans 1 to 6 pixels straight above the middle of the top edge and stops at the first
        // ring pixel.
        for (int above = 1; above <= 6; ++above) {
            if (shot.pixel(edge - QPoint(0, above)) == kRing) {
                return true;
            }
        }
        return false;
    }
    bool RingAroundAny() const {
        // Only controls in the focus chain can carry a ring, so checking them covers the whole
        // stage.
        const std::vector<Control*> chain = stage.FocusChain();
        return std::any_of(chain.begin(), chain.end(),
                           [](const Control* control) { return RingAround(*control); });
    }

    RecordingForm& left;
    RecordingForm& right;
    Label& below;
    ListBox& list;
    Label& beside;
    Label& plain;
    Frame& frame;
    Label& framed;
    Label& ending;
    Label& exit;
};

// Reading order is form by form, left to right, then by y and then by x within a form. From the
// list that gives beside (4000,1000), below (y 5000), framed (y 9200), then exit on the right
// form, and Tab after exit wraps back to the list.
TEST_F(FocusTest, TabVisitsTheControlsThatActInReadingOrderAndWraps) {
    ASSERT_EQ(stage.FocusedControl(), &list) << "the shown form's list takes the focus";
    const std::vector<Control*> order = {&beside, &below, &framed, &exit, &list};
    for (Control* expected : order) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(stage.FocusedControl(), expected);
    }
    // The forward loop ends back on the list, so Backtab starts from the second-last entry: exit,
    // framed, below, then beside.
    for (auto expected = order.rbegin() + 1; expected != order.rend(); ++expected) {
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(stage.FocusedControl(), *expected);
    }
}

// Hiding the frame also takes framed out of the order, so Tab goes from the list to below, then
// straight on to exit.
TEST_F(FocusTest, SkipsHiddenAndDisabledControls) {
    beside.SetEnabled(false);
    frame.SetVisible(false);
    Key(Qt::Key_Tab);
    EXPECT_EQ(stage.FocusedControl(), &below);
    Key(Qt::Key_Tab);
    EXPECT_EQ(stage.FocusedControl(), &exit);
}

// Moving the focus from the list to beside logs only beside's MouseMove. Focusing clicks nothing,
// and the list leaving logs nothing.
TEST_F(FocusTest, FocusActsAsThePointerComingOverTheControl) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(log, (std::vector<std::string>{"Left.beside.MouseMove"}));
}

// Key_Enter is the keypad's Enter. The focus and the log are reset on each pass, so one key's
// entries cannot leak into the next.
TEST_F(FocusTest, ReturnAndSpaceClickTheFocusedControlAfterItsMouseMove) {
    for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        stage.SetFocusTo(&below);
        log.clear();
        Key(key);
        EXPECT_EQ(log, (std::vector<std::string>{"Left.below.MouseMove", "Left.below.Click"}));
    }
}

// The focus is set before the control is disabled, so the disabled control stays focused and
// Return reaches it.
TEST_F(FocusTest, ADisabledFocusedControlIgnoresReturn) {
    stage.SetFocusTo(&below);
    below.SetEnabled(false);
    log.clear();
    Key(Qt::Key_Return);
    EXPECT_TRUE(log.empty());
}

// Each step sets its starting index, so the steps are independent. From -1 (nothing selected) Down
// picks 0; Down at the last line and Up at the first stay put.
TEST_F(FocusTest, TheFocusedListMovesItsSelectionWithTheKeys) {
    struct Case {
        int key;
        int from;
        int to;
    };
    for (const Case& step :
         {Case{Qt::Key_Down, -1, 0}, Case{Qt::Key_Down, 0, 1}, Case{Qt::Key_End, 0, 2},
          Case{Qt::Key_Down, 2, 2}, Case{Qt::Key_Up, 2, 1}, Case{Qt::Key_Home, 2, 0},
          Case{Qt::Key_Up, 0, 0}}) {
        SCOPED_TRACE(step.key);
        list.SetListIndex(step.from);
        Key(step.key);
        EXPECT_EQ(list.ListIndex(), step.to);
    }
    // On a list, Return and Space neither move the selection nor log list.Click, unlike on a
    // focused label.
    list.SetListIndex(1);
    log.clear();
    Key(Qt::Key_Return);
    Key(Qt::Key_Space);
    EXPECT_EQ(list.ListIndex(), 1) << "Return and Space leave the selection alone";
    EXPECT_TRUE(log.empty());
}

TEST_F(FocusTest, AShortcutClicksItsControlWhereverTheFocusIs) {
    // The focus is on the left form's list, while the shortcut belongs to the right form's exit.
    Key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(log, (std::vector<std::string>{"Right.exit.MouseMove", "Right.exit.Click"}));
    log.clear();
    // Hiding the right form hides exit with it, so its shortcut no longer fires.
    right.Hide();
    Key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(log.empty()) << "a hidden control's shortcut does nothing";
}

TEST_F(FocusTest, OnlyThePrimaryButtonClicks) {
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton, Qt::BackButton}) {
        SCOPED_TRACE(button);
        // A mouse-only label, an ordinary label and a list: no other button, whether single- or
        // double-clicked, may log anything or select a line.
        for (Control* control : std::vector<Control*>{&ending, &below, &list}) {
            const QPoint at = Pixel(control->OwnerForm(), control->RectInForm().center());
            QTest::mouseClick(&stage, button, Qt::NoModifier, at);
            QTest::mouseDClick(&stage, button, Qt::NoModifier, at);
        }
        // The streamed message is built only on failure, when the log has an entry to show.
        EXPECT_TRUE(log.empty()) << log.front();
        EXPECT_EQ(list.ListIndex(), -1);
    }
    // (1500,1200) lies inside ending's box (1000,1000,1500,400). The expected log holds
    // Right.Activate and then the Click, with no MouseMove between them.
    Click(right, QPointF(1500, 1200));
    EXPECT_EQ(log, (std::vector<std::string>{"Right.Activate", "Right.ending.Click"}));
}

// The application names the keys; the stage matches them as the player means them.
TEST_F(FocusTest, F11AndAltEnterToggleFullScreenAndEscapeLeavesIt) {
    // The first set of keys toggles full screen; the second set only leaves it.
    stage.SetFullScreenKeys({QKeySequence(Qt::Key_F11), QKeySequence(Qt::ALT | Qt::Key_Return)},
                            {QKeySequence(Qt::Key_Escape)});
    stage.show();
    Key(Qt::Key_F11);
    EXPECT_TRUE(stage.windowState() & Qt::WindowFullScreen);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(stage.windowState() & Qt::WindowFullScreen);
    Key(Qt::Key_Return, Qt::AltModifier);
    EXPECT_TRUE(stage.windowState() & Qt::WindowFullScreen);
    // The full-screen keys must match their modifiers exactly, so Ctrl+F11 leaves the state
    // unchanged.
    Key(Qt::Key_F11, Qt::ControlModifier);
    EXPECT_TRUE(stage.windowState() & Qt::WindowFullScreen) << "Ctrl+F11 is another key";
    Key(Qt::Key_F11);
    EXPECT_FALSE(stage.windowState() & Qt::WindowFullScreen);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(stage.windowState() & Qt::WindowFullScreen) << "Escape only leaves";
    // Alt+Return must not click the focused control, although Return alone would.
    EXPECT_TRUE(log.empty()) << "Alt+Enter clicks nothing";
}

TEST_F(FocusTest, TheRingShowsAfterAKeyAndFollowsTheFocus) {
    // The stage starts with the focus on the list, but no ring is drawn until a key is pressed.
    EXPECT_FALSE(RingAroundAny()) << "no key yet";
    EXPECT_FALSE(stage.FocusRingShown());
    Key(Qt::Key_Tab);
    EXPECT_TRUE(RingAround(beside));
    EXPECT_FALSE(RingAround(list));
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(RingAround(list));
    EXPECT_FALSE(RingAround(beside));
    EXPECT_TRUE(stage.FocusRingShown());
}

TEST_F(FocusTest, OnlyKeysThatMoveOrActOnTheFocusShowTheRing) {
    struct Case {
        int key = 0;
        Qt::KeyboardModifiers modifiers;
        bool shows = false;
    };
    for (const Case& step :
         {Case{Qt::Key_Tab, Qt::NoModifier, true}, Case{Qt::Key_Backtab, Qt::ShiftModifier, true},
          Case{Qt::Key_Left, Qt::NoModifier, true}, Case{Qt::Key_Right, Qt::NoModifier, true},
          Case{Qt::Key_Up, Qt::NoModifier, true}, Case{Qt::Key_Down, Qt::NoModifier, true},
          Case{Qt::Key_Home, Qt::NoModifier, true}, Case{Qt::Key_End, Qt::NoModifier, true},
          Case{Qt::Key_Return, Qt::NoModifier, true}, Case{Qt::Key_Enter, Qt::KeypadModifier, true},
          Case{Qt::Key_Space, Qt::NoModifier, true}, Case{Qt::Key_X, Qt::NoModifier, false},
          Case{Qt::Key_Escape, Qt::NoModifier, false},
          Case{Qt::Key_Shift, Qt::ShiftModifier, false},
          Case{Qt::Key_Q, Qt::ControlModifier, false}}) {
        SCOPED_TRACE(step.key);
        // (6000,11000) lies outside every control on the left form. The press hides any ring left
        // by the previous step, and the focus is then put back on below.
        Press(left, QPointF(6000, 11000));
        stage.SetFocusTo(&below);
        Key(step.key, step.modifiers);
        EXPECT_EQ(stage.FocusRingShown(), step.shows);
        EXPECT_EQ(RingAroundAny(), step.shows);
    }
}

// The test expects the ring to disappear whatever the button, while both the focus and its
// accessible focused state stay unchanged.
TEST_F(FocusTest, AnyMousePressHidesTheRingAndKeepsTheFocus) {
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button);
        Key(Qt::Key_Tab);
        Control* focused = stage.FocusedControl();
        ASSERT_TRUE(RingAround(*focused));
        QTest::mousePress(&stage, button, Qt::NoModifier, Pixel(left, QPointF(6000, 11000)));
        EXPECT_FALSE(RingAroundAny());
        EXPECT_EQ(stage.FocusedControl(), focused);
        EXPECT_TRUE(focused->Accessible()->state().focused) << "a screen reader hears no change";
        // The press is released before the next pass, so the next Tab starts with no button held.
        QTest::mouseRelease(&stage, button, Qt::NoModifier, Pixel(left, QPointF(6000, 11000)));
    }
    // Clicking the list moves the focus to it, yet leaves the ring hidden.
    Click(left, list.RectInForm().center());
    EXPECT_EQ(stage.FocusedControl(), &list) << "a list pressed takes the focus, without a ring";
    EXPECT_FALSE(RingAroundAny());
}

// The way of playing is the player's, not a window's: a stage that comes on screen after a
// key shows its ring at once, and a press anywhere hides every ring.
TEST_F(FocusTest, EveryStageOfTheProgramShowsOrHidesItsRingAlike) {
    // A second stage on the same runtime, with a form and a single clicking label of its own.
    Stage other(runtime, QSize(kStageWidth, kStageHeight), TestColours::kLetterbox);
    runtime.Forms().Register("Other", [this, &other] {
        return std::make_unique<RecordingForm>(runtime, other, QRect(0, 0, 7000, kStageHeight), log,
                                               "Other");
    });
    auto& otherForm = runtime.Forms().Get<RecordingForm>("Other");
    Label& there = Clicking(otherForm, otherForm, QRect(1000, 1000, 1500, 400), "there");
    otherForm.Show();
    // There label is the form's only clickable control, so it takes the focus when the form is
    // shown.
    ASSERT_EQ(other.FocusedControl(), &there);
    EXPECT_FALSE(other.FocusRingShown());

    // Grabbing paints the other stage first, so the pending repaint checked next comes from the
    // key alone.
    other.grab();
    // The Tab goes to the main stage, yet the other stage must repaint and show its ring too.
    Key(Qt::Key_Tab);
    EXPECT_TRUE(other.PendingRepaint().contains(other.ToPixels(there.Geometry()).toRect()))
        << "the other stage paints its ring anew";
    EXPECT_TRUE(other.FocusRingShown());
    EXPECT_TRUE(RingAround(there));

    other.grab();
    // A click on the main stage must likewise hide the ring on the other stage.
    QTest::mouseClick(&stage, Qt::LeftButton, Qt::NoModifier, Pixel(left, QPointF(6000, 11000)));
    EXPECT_TRUE(other.PendingRepaint().contains(other.ToPixels(there.Geometry()).toRect()));
    EXPECT_FALSE(other.FocusRingShown());
    EXPECT_FALSE(RingAround(there));
}

TEST_F(FocusTest, AFormComingOnScreenTakesTheFocus) {
    // Hiding both forms and then showing the right one alone gives the focus to exit, because
    // ending is mouse-only.
    left.Hide();
    right.Hide();
    right.Show();
    EXPECT_EQ(stage.FocusedControl(), &exit) << "the first control that a key may click";
    // Showing the left form then moves the focus to its list.
    left.Show();
    EXPECT_EQ(stage.FocusedControl(), &list);
}

}  // namespace
}  // namespace torvella::forms
