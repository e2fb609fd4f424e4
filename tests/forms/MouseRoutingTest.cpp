// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Shape.h"
#include "tests/CaseName.h"
#include "tests/forms/FormsFixture.h"

namespace torvella::forms {
namespace {

// One form laid out with every kind of control, each hook logging its name:
//
//   label        (1000,1000)-(2000,1500)   enabled
//   disabled     (3000,1000)-(4000,1500)   a disabled label
//   hidden       (5000,1000)-(6000,1500)   a hidden label
//   image        (1000,3000)-(2000,4000)   an empty stretched image
//   shape        (3000,3000)-(4000,4000)   a shape over the bare form
//   over         (5000,3000)-(6000,4000)   a shape lying over the label "under"
//   frame        (1000,6000)-(5000,9000)   holding "child" at (500,500)-(1500,1500)
//   closed       (6000,6000)-(8000,8000)   a hidden frame holding "lost"
class MouseRoutingTest : public FormsFixture {
  protected:
    // The form's own controls are added in this order, so Children() holds label, disabled,
    // hidden, image, shape, over, under, then frame at index 7. The child is added under the frame
    // and the lost label under the closed frame.
    MouseRoutingTest() : form(ShownForm("F", QRect(0, 0, kStageWidth, kStageHeight))) {
        Hook(form.Add<Label>(form, QRect(1000, 1000, 1000, 500), "L", Sans(), 0xFFFFFF,
                             Qt::AlignLeft, false),
             "label");
        // Hook returns the control it was given, which lets the disabled and hidden states be set
        // in the same statement.
        Hook(form.Add<Label>(form, QRect(3000, 1000, 1000, 500), "D", Sans(), 0xFFFFFF,
                             Qt::AlignLeft, false),
             "disabled")
            .SetEnabled(false);
        Hook(form.Add<Label>(form, QRect(5000, 1000, 1000, 500), "H", Sans(), 0xFFFFFF,
                             Qt::AlignLeft, false),
             "hidden")
            .SetVisible(false);
        Hook(form.Add<Image>(form, QRect(1000, 3000, 1000, 1000), 0, true), "image");
        Hook(form.Add<Shape>(form, QRectF(3000, 3000, 1000, 1000), 0xFF, 0xFF, true), "shape");
        // The shape "over" is added before the label "under" at the same place. The routes show
        // that the label still gets the events, since shapes take neither moves nor clicks.
        Hook(form.Add<Shape>(form, QRectF(5000, 3000, 1000, 1000), 0xFF, 0xFF, true), "over");
        Hook(form.Add<Label>(form, QRect(5000, 3000, 1000, 1000), "U", Sans(), 0xFFFFFF,
                             Qt::AlignLeft, false),
             "under");
        auto& frame = form.Add<Frame>(form, QRect(1000, 6000, 4000, 3000), 0x400000, true);
        Hook(frame, "frame");
        Hook(form.Add<Label>(frame, QRect(500, 500, 1000, 1000), "C", Sans(), 0xFFFFFF,
                             Qt::AlignLeft, false),
             "child");
        // The final false leaves this frame hidden, so its label "lost" is never reached.
        auto& closed = form.Add<Frame>(form, QRect(6000, 6000, 2000, 2000), 0x400000, false);
        Hook(closed, "closed");
        Hook(form.Add<Label>(closed, QRect(0, 0, 2000, 2000), "X", Sans(), 0xFFFFFF, Qt::AlignLeft,
                             false),
             "lost");
        // Drops whatever showing the form and adding its controls logged, so each test sees only
        // the events it raises.
        log.clear();
    }

    // Logs builds a handler that appends the form's name and the given name, which is why
    // expectations read "F.label.Click".
    Control& Hook(Control& control, const std::string& name) {
        control.Click = form.Logs(name + ".Click");
        control.MouseMove = form.Logs(name + ".MouseMove");
        return control;
    }

    RecordingForm& form;
};

struct Route {
    const char* what;  // where the pointer is
    QPointF twips;
    const char* move;   // what a mouse move there raises, "" for nothing
    const char* click;  // what a click there raises, "" for nothing
};

class MouseRoutingRouteTest : public MouseRoutingTest,
                              public ::testing::WithParamInterface<Route> {};

// An empty string means no event at all, giving an empty log; any other string is the one entry
// expected.
std::vector<std::string> Expected(const char* event) {
    return *event == '\0' ? std::vector<std::string>{} : std::vector<std::string>{event};
}

TEST_P(MouseRoutingRouteTest, MouseMoveReachesWhatTakesIt) {
    MoveTo(form, GetParam().twips);
    EXPECT_EQ(log, Expected(GetParam().move)) << GetParam().what;
}

TEST_P(MouseRoutingRouteTest, ClickReachesWhatTakesIt) {
    Click(form, GetParam().twips);
    EXPECT_EQ(log, Expected(GetParam().click)) << GetParam().what;
}

// A disabled label swallows both events, so even the form gets no move. A hidden label, a shape, a
// hidden frame's child or bare surface pass the move to the form. A click on any of those raises
// nothing. Inside a frame, the child gets the events, not the frame.
INSTANTIATE_TEST_SUITE_P(
    Controls, MouseRoutingRouteTest,
    ::testing::Values(Route{"label", {1500, 1200}, "F.label.MouseMove", "F.label.Click"},
                      Route{"disabled label", {3500, 1200}, "", ""},
                      Route{"hidden label", {5500, 1200}, "F.MouseMove", ""},
                      Route{"image", {1500, 3500}, "F.image.MouseMove", "F.image.Click"},
                      Route{"shape", {3500, 3500}, "F.MouseMove", ""},
                      Route{
                          "shape over a label", {5500, 3500}, "F.under.MouseMove", "F.under.Click"},
                      Route{"frame", {1200, 6200}, "F.frame.MouseMove", "F.frame.Click"},
                      Route{"frame's child", {2000, 7000}, "F.child.MouseMove", "F.child.Click"},
                      Route{"hidden frame's child", {7000, 7000}, "F.MouseMove", ""},
                      Route{"bare surface", {10000, 10000}, "F.MouseMove", ""}),
    tests::CaseName());

// Click is raised only when press and release fall on the same control; here neither the label nor
// the image logs anything.
TEST_F(MouseRoutingTest, AClickNeedsTheReleaseOnThePressedControl) {
    Press(form, {1500, 1200});
    Release(form, {1500, 3500});  // on the image
    EXPECT_EQ(log, std::vector<std::string>{});
}

TEST_F(MouseRoutingTest, ADisabledFrameSilencesWhatItHolds) {
    // Index 7 is the frame, the eighth control added with the form as parent. Disabling it
    // silences its child, the frame itself and the form.
    static_cast<Frame&>(*form.Children()[7]).SetEnabled(false);
    MoveTo(form, {2000, 7000});
    Click(form, {2000, 7000});
    EXPECT_EQ(log, std::vector<std::string>{});
}

// Three routed events, one of them over bare surface, give exactly three binds of this form.
TEST_F(MouseRoutingTest, EveryRoutedEventIsFollowedByABind) {
    const int before = form.binds;
    MoveTo(form, {1500, 1200});
    MoveTo(form, {10000, 10000});
    Click(form, {1500, 1200});
    EXPECT_EQ(form.binds - before, 3);
}

// Activation by a press, on a stage of two forms of its own.
using MouseRoutingActivationTest = FormsFixture;

// Bar, shown last, starts active. The first click activates Screen before its label's Click. The
// second raises no Activate because Screen is already active. A click on bare surface logs
// nothing.
TEST_F(MouseRoutingActivationTest, APressActivatesItsFormBeforeTheClickRuns) {
    RecordingForm& screen = ShownForm("Screen", QRect(0, 0, 12000, 11520));
    RecordingForm& bar = ShownForm("Bar", QRect(12000, 0, 3360, 11520));
    auto& label = screen.Add<Label>(screen, QRect(1000, 1000, 1000, 500), "L", Sans(), 0xFFFFFF,
                                    Qt::AlignLeft, false);
    label.Click = screen.Logs("label.Click");
    ASSERT_EQ(runtime.ActiveForm(), &bar);
    log.clear();

    Click(screen, {1500, 1200});
    Click(screen, {1500, 1200});
    Click(screen, {5000, 5000});

    EXPECT_EQ(log, (std::vector<std::string>{"Screen.Activate", "Screen.label.Click",
                                             "Screen.label.Click"}));
    EXPECT_EQ(runtime.ActiveForm(), &screen);
}

// The disabled label raises no Click, but the press still activates its form.
TEST_F(MouseRoutingActivationTest, APressOnADisabledLabelStillActivatesItsForm) {
    RecordingForm& screen = ShownForm("Screen", QRect(0, 0, 12000, 11520));
    ShownForm("Bar", QRect(12000, 0, 3360, 11520));
    auto& label = screen.Add<Label>(screen, QRect(1000, 1000, 1000, 500), "L", Sans(), 0xFFFFFF,
                                    Qt::AlignLeft, false);
    label.Click = screen.Logs("label.Click");
    label.SetEnabled(false);
    log.clear();

    Click(screen, {1500, 1200});

    EXPECT_EQ(log, std::vector<std::string>{"Screen.Activate"});
}

}  // namespace
}  // namespace torvella::forms
