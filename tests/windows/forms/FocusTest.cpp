// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QImage>

#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/ListBox.h"
#include "tests/windows/forms/FormsFixture.h"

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
    // Members are initialised in declaration order, which matches this list. So frame exists
    // before framed is placed inside it at offset (200,200). The right form starts at 7000 twips
    // and is 8360 wide, so it ends at 15360.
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
        // Three lines with item data 1 to 3. The list starts unselected, at index -1.
        list.SetLines({{"one", 1}, {"two", 2}, {"three", 3}});
        // The list gets a Click but no MouseMove logger, so only its click can show up in the log.
        list.Click = left.Logs("list.Click");
        plain.MouseMove = left.Logs("plain.MouseMove");
        // Mouse-only keeps ending out of the Tab order, though a pointer click still reaches it.
        ending.SetMouseOnly(true);
        exit.Shortcut = QKeySequence(Qt::CTRL | Qt::Key_Q);
        // Left is shown last, so its list ends up with the focus the tests start from.
        right.Show();
        left.Show();
        // Discards whatever showing the forms logged, so each test sees only its own events.
        log.clear();
    }

    // Logs both events under the form's name, e.g. "Left.below.MouseMove" then "Left.below.Click".
    // This lets the tests check that a key click is preceded by a MouseMove.
    Label& Clicking(RecordingForm& form, Container& in, QRect twips, const std::string& name) {
        auto& label = form.Add<Label>(in, twips, QString::fromStdString(name), Sans(), 0xFFFFFF,
                                      Qt::AlignLeft, false);
        label.Click = form.Logs(name + ".Click");
        label.MouseMove = form.Logs(name + ".MouseMove");
        return label;
    }

    // Keys go to the stage as a whole. Which control responds depends on the stage's focus or on a
    // shortcut.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&stage, static_cast<Qt::Key>(key), modifiers);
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

// Expected order is by position, not creation. The list and beside share the row at 1000 twips, so
// the list (x 1000) comes before beside (x 4000). Next come below (y 5000), then framed (frame at
// 9000), then exit on the right form, and the sequence wraps back to the list. Plain has no Click
// and ending is mouse-only, so neither appears. Backwards, focus starts on the list after the
// wrap, so rbegin()+1 (exit) is the first control Shift+Tab should reach.
TEST_F(FocusTest, TabVisitsTheControlsThatActInReadingOrderAndWraps) {
    ASSERT_EQ(stage.FocusedControl(), &list) << "the shown form's list takes the focus";
    const std::vector<Control*> order = {&beside, &below, &framed, &exit, &list};
    for (Control* expected : order) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(stage.FocusedControl(), expected);
    }
    for (auto expected = order.rbegin() + 1; expected != order.rend(); ++expected) {
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(stage.FocusedControl(), *expected);
    }
}

// From the list, Tab skips disabled beside and reaches below. The next Tab skips framed, because
// its frame is hidden even though framed itself stays visible, and lands on exit.
TEST_F(FocusTest, SkipsHiddenAndDisabledControls) {
    beside.SetEnabled(false);
    frame.SetVisible(false);
    Key(Qt::Key_Tab);
    EXPECT_EQ(stage.FocusedControl(), &below);
    Key(Qt::Key_Tab);
    EXPECT_EQ(stage.FocusedControl(), &exit);
}

// Moving the focus logs only MouseMove: no Click fires until a key asks for it.
TEST_F(FocusTest, FocusActsAsThePointerComingOverTheControl) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(log, (std::vector<std::string>{"Left.beside.MouseMove"}));
}

TEST_F(FocusTest, ReturnAndSpaceClickTheFocusedControlAfterItsMouseMove) {
    for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        // Focus and log are reset on each pass, so every key is tested from the same state.
        stage.SetFocusTo(&below);
        log.clear();
        Key(key);
        EXPECT_EQ(log, (std::vector<std::string>{"Left.below.MouseMove", "Left.below.Click"}));
    }
}

// Disabling the control after it is focused checks that Return tests enabled-ness at key time, not
// only when choosing focus.
TEST_F(FocusTest, ADisabledFocusedControlIgnoresReturn) {
    stage.SetFocusTo(&below);
    below.SetEnabled(false);
    log.clear();
    Key(Qt::Key_Return);
    EXPECT_TRUE(log.empty());
}

// No focus call is needed: the list already has focus from the constructor. Each case sets the
// index first. End goes from 0 to the last index (2) and Home from 2 to 0. Down at 2 and Up at 0
// stay put, so there is no wrapping.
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
    list.SetListIndex(1);
    log.clear();
    Key(Qt::Key_Return);
    Key(Qt::Key_Space);
    EXPECT_EQ(list.ListIndex(), 1) << "Return and Space leave the selection alone";
    EXPECT_TRUE(log.empty());
}

// Focus sits on the left form's list, yet Ctrl+Q still clicks exit on the right form. Once that
// form is hidden, the same keys log nothing.
TEST_F(FocusTest, AShortcutClicksItsControlWhereverTheFocusIs) {
    Key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(log, (std::vector<std::string>{"Right.exit.MouseMove", "Right.exit.Click"}));
    log.clear();
    right.Hide();
    Key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(log.empty()) << "a hidden control's shortcut does nothing";
}

// Single and double clicks with non-primary buttons on a mouse-only label, a plain label and the
// list must log nothing and leave the list unselected. The final primary click at (1500,1200)
// twips lies inside ending's box (1000 to 2500 by 1000 to 1400). It logs the right form's
// activation before ending's Click.
TEST_F(FocusTest, OnlyThePrimaryButtonClicks) {
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton, Qt::BackButton}) {
        SCOPED_TRACE(button);
        for (Control* control : std::vector<Control*>{&ending, &below, &list}) {
            const QPoint at = Pixel(control->OwnerForm(), control->RectInForm().center());
            QTest::mouseClick(&stage, button, Qt::NoModifier, at);
            QTest::mouseDClick(&stage, button, Qt::NoModifier, at);
        }
        EXPECT_TRUE(log.empty()) << log.front();
        EXPECT_EQ(list.ListIndex(), -1);
    }
    Click(right, QPointF(1500, 1200));
    EXPECT_EQ(log, (std::vector<std::string>{"Right.Activate", "Right.ending.Click"}));
}

// Each toggle key flips the state, and Escape only leaves full screen. Alt+Return must not also
// act as Return on the focused list.
TEST_F(FocusTest, F11AndAltEnterToggleFullScreenAndEscapeLeavesIt) {
    stage.show();
    Key(Qt::Key_F11);
    EXPECT_TRUE(stage.windowState() & Qt::WindowFullScreen);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(stage.windowState() & Qt::WindowFullScreen);
    Key(Qt::Key_Return, Qt::AltModifier);
    EXPECT_TRUE(stage.windowState() & Qt::WindowFullScreen);
    Key(Qt::Key_F11);
    EXPECT_FALSE(stage.windowState() & Qt::WindowFullScreen);
    EXPECT_TRUE(log.empty()) << "Alt+Enter clicks nothing";
}

TEST_F(FocusTest, ARingShowsTheFocusedControlAndFollowsIt) {
    // Ring colour in RGB.
    constexpr QRgb kRing = qRgb(255, 215, 0);
    // The ring runs a few pixels outside the control's box.
    const auto ringAbove = [this](const Control& control) {
        const QImage shot = stage.grab().toImage();
        const QPointF topCentre(control.RectInForm().center().x(), control.RectInForm().top());
        const QPoint edge = Pixel(control.OwnerForm(), topCentre);
        // Checks pixels 1 to 6 above the top-centre of the control's box in a fresh grab of the
        // stage.
        for (int above = 1; above <= 6; ++above) {
            if (shot.pixel(edge - QPoint(0, above)) == kRing) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(ringAbove(list));
    EXPECT_FALSE(ringAbove(beside));
    Key(Qt::Key_Tab);
    EXPECT_FALSE(ringAbove(list));
    EXPECT_TRUE(ringAbove(beside));
}

// With both forms hidden, showing the right one gives focus to exit, since ending is mouse-only.
// Showing the left form afterwards moves the focus to its list.
TEST_F(FocusTest, AFormComingOnScreenTakesTheFocus) {
    left.Hide();
    right.Hide();
    right.Show();
    EXPECT_EQ(stage.FocusedControl(), &exit) << "the first control that a key may click";
    left.Show();
    EXPECT_EQ(stage.FocusedControl(), &list);
}

}  // namespace
}  // namespace torvella::forms
