// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessibleActionInterface>
#include <functional>
#include <optional>
#include <vector>

#include "forms/Label.h"
#include "forms/ListBox.h"
#include "tests/CaseName.h"
#include "tests/forms/FormsFixture.h"

namespace torvella::forms {
namespace {

// What the player's press on a control told: nothing, or whether the screen changed.
using Told = std::vector<bool>;

// The table's rows act on the fixture as the player and the game would.
class ClickListenerFixture : public FormsFixture {
  public:
    using FormsFixture::Click;
    using FormsFixture::MoveTo;
    using FormsFixture::runtime;
    using FormsFixture::stage;

    // The form spans the whole stage. The button is the one control every click case presses. The
    // shown label starts as "before", so a case can change it or set it back. The list gives a
    // case a second control whose click it can raise.
    ClickListenerFixture()
        : form(LoadedForm("F", QRect(0, 0, kStageWidth, kStageHeight))),
          button(form.Add<Label>(form, QRect(1000, 1000, 1500, 400), "button", Sans(), 0xFFFFFF,
                                 Qt::AlignLeft, false)),
          shown(form.Add<Label>(form, QRect(1000, 3000, 3000, 400), "before", Sans(), 0xFFFFFF,
                                Qt::AlignLeft, false)),
          list(form.Add<ListBox>(form, QRect(5000, 1000, 2500, 2000), Sans(), 0x400000, 0xFFFFFF)) {
        // Three lines give the list something to pick, so SelectByPlayer(1) and a press on it have
        // a line to land on.
        list.SetLines({{"one", 1}, {"two", 2}, {"three", 3}});
        form.Show();
        // The listener is set after Show, so nothing Show itself does reaches told. Each report
        // appends one bool: an empty told means no report was made, and {true} means exactly one
        // report that the screen changed.
        runtime.SetClickListener([this](bool changed) { told.push_back(changed); });
    }

    RecordingForm& form;
    Label& button;
    Label& shown;
    ListBox& list;
    // Filled only by the click listener; FocusOn clears it so that focusing does not count as a
    // press.
    Told told;
};

// One row of the click table: its name, what the button's Click does, and the reports expected.
struct ClickCase {
    const char* what;
    // Runs inside the button's Click handler, so its effects happen during the player's press and
    // are judged with it.
    std::function<void(ClickListenerFixture&)> click;
    Told told;
};

class ClickListenerTest : public ClickListenerFixture,
                          public ::testing::WithParamInterface<ClickCase> {};

// Every case makes the same mouse click on the button; only the handler differs, so the reported
// bool follows what the handler did to the screen.
TEST_P(ClickListenerTest, TellsWhetherTheClickChangedTheScreen) {
    // GetParam() is read when the click fires, not when the handler is set.
    button.Click = [this] { GetParam().click(*this); };
    Click(form, button.Geometry().center());
    // Whole vectors are compared, so a second report or a missing one fails as surely as a wrong
    // value.
    EXPECT_EQ(told, GetParam().told);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, ClickListenerTest,
    ::testing::Values(
        ClickCase{"that changes a text", [](auto& f) { f.shown.SetText("after"); }, {true}},
        ClickCase{"that changes nothing", [](auto&) {}, {false}},
        ClickCase{
            "that sets a text to what it was", [](auto& f) { f.shown.SetText("before"); }, {false}},
        ClickCase{"whose change shows when the forms are refreshed",
                  [](auto& f) { f.form.onBind = [&f] { f.shown.SetText("bound"); }; },
                  {true}},
        ClickCase{"refused with a message box", [](auto& f) { f.runtime.MsgBox("No."); }, {false}},
        ClickCase{"that changes a text and shows a box",
                  [](auto& f) {
                      // The text changes and then a box is shown; the row expects false, so the
                      // message box outweighs the change.
                      f.shown.SetText("after");
                      f.runtime.MsgBox("No.");
                  },
                  {false}},
        ClickCase{"that raises another control's click",
                  [](auto& f) {
                      // This replaces the list's Click from within the button's Click, so the
                      // list's click runs nested inside the button's.
                      f.list.Click = [&f] { f.shown.SetText("listed"); };
                      // Index 1 is the second line. The row expects a single report of true for
                      // the whole press, not one report per click.
                      f.list.SelectByPlayer(1);
                  },
                  {true}},
        ClickCase{"that ends the program", [](auto& f) { f.runtime.End(); }, {}}),
    tests::CaseName());

// Same shape as ClickCase, except that the row performs the whole press itself: by mouse, key,
// accessibility action or pointer move.
struct PressCase {
    const char* what;
    std::function<void(ClickListenerFixture&)> press;
    Told told;
};

class PressListenerTest : public ClickListenerFixture,
                          public ::testing::WithParamInterface<PressCase> {};

// Only a press is told: the mouse, Return or Space on the ring, an accessible action; not a
// key that moves a list's selection, nor the pointer passing over.
TEST_P(PressListenerTest, TellsOnlyThePlayersPresses) {
    // Every handler changes the shown text. So an empty expectation means no report was made at
    // all, not that a press changed nothing.
    button.Click = [this] { shown.SetText("after"); };
    // Hovering does change the text, yet the row for the pointer passing over expects no report,
    // because a hover is not a press.
    button.MouseMove = [this] { shown.SetText("hovered"); };
    // A click on the list writes its new index, so a selection made by a click counts as a change.
    list.Click = [this] { shown.SetText(QString::number(list.ListIndex())); };
    GetParam().press(*this);
    EXPECT_EQ(told, GetParam().told);
}

// Taking the focus may itself run the control's MouseMove, which here changes the text; told is
// cleared afterwards so only the key's own reports remain.
void FocusOn(ClickListenerFixture& f, Control& control) {
    f.stage.SetFocusTo(&control);
    f.told.clear();
}

void KeyOn(ClickListenerFixture& f, Control& control, Qt::Key key) {
    FocusOn(f, control);
    // The key is sent to the stage widget, not to the control, just as a real key would arrive.
    QTest::keyClick(&f.stage, key);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, PressListenerTest,
    ::testing::Values(
        PressCase{"a mouse click",
                  [](auto& f) { f.Click(f.form, f.button.Geometry().center()); },
                  {true}},
        PressCase{
            "Return on the ring", [](auto& f) { KeyOn(f, f.button, Qt::Key_Return); }, {true}},
        PressCase{"Space on the ring", [](auto& f) { KeyOn(f, f.button, Qt::Key_Space); }, {true}},
        PressCase{"an accessible press",
                  [](auto& f) {
                      // Uses Qt's accessibility action interface with the standard press action,
                      // as a screen reader would.
                      f.button.Accessible()->actionInterface()->doAction(
                          QAccessibleActionInterface::pressAction());
                  },
                  {true}},
        PressCase{"a click on a list's line",
                  [](auto& f) { f.Click(f.form, f.list.Geometry().topLeft() + QPointF(400, 300)); },
                  {true}},
        PressCase{"an arrow in a list", [](auto& f) { KeyOn(f, f.list, Qt::Key_Down); }, {}},
        PressCase{"the pointer passing over",
                  [](auto& f) { f.MoveTo(f.form, f.button.Geometry().center()); },
                  {}}),
    tests::CaseName());

}  // namespace
}  // namespace torvella::forms
