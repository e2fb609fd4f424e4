// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>

#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/ListBox.h"
#include "forms/Shape.h"
#include "tests/forms/FormsFixture.h"

namespace torvella::forms {
namespace {

// One form with a control of each kind that assistive technology sees:
//
//   caption  (1000,1000)   static text
//   action   (1000,2000)   a label that clicks: a button
//   guarded  (1000,3000)   a label that clicks, mouse-only: static text, nothing to press
//   picture  (5000,1000)   a picture described in words
//   list     (5000,5000)   two lines
//   progress (1000,8000)   a shape given the role of a progress bar and a value
//   bare     (1000,9000)   a plain shape: hidden from assistive technology
class AccessibilityTest : public FormsFixture {
  protected:
    // Builds every control first and then sets its callbacks and state. The form is shown last,
    // and log is cleared afterwards, so each test sees only the entries its own actions cause.
    AccessibilityTest()
        : form(LoadedForm("F", QRect(0, 0, kStageWidth, kStageHeight))),
          caption(Text(QRect(1000, 1000, 2000, 400), "caption")),
          action(Text(QRect(1000, 2000, 2000, 400), "action")),
          guarded(Text(QRect(1000, 3000, 2000, 400), "guarded")),
          picture(form.Add<Image>(form, QRect(5000, 1000, 2000, 2000), 0, true)),
          list(form.Add<ListBox>(form, QRect(5000, 5000, 2500, 2000), Sans(), 0x400000, 0xFFFFFF)),
          progress(form.Add<Shape>(form, QRectF(1000, 8000, 1000, 135), 0xFF, 0xFF, true)),
          bare(form.Add<Shape>(form, QRectF(1000, 9000, 1000, 135), 0xFF, 0xFF, true)) {
        action.Click = form.Logs("action.Click");
        action.MouseMove = form.Logs("action.MouseMove");
        guarded.Click = form.Logs("guarded.Click");
        // A mouse-only label keeps its Click but, as the tests expect, is offered to assistive
        // technology as static text with nothing to press.
        guarded.SetMouseOnly(true);
        picture.AccessibleName = [] { return QStringLiteral("a fish"); };
        picture.AccessibleDescription = [] { return QStringLiteral("an orange fish"); };
        list.SetLines({{"one", 1}, {"two", 2}});
        list.Click = form.Logs("list.Click");
        progress.SetAccessibleRole(QAccessible::ProgressBar);
        progress.AccessibleName = [] { return QStringLiteral("progress"); };
        // Captures this so the value follows the shape's current width: 1000 twips gives 25, and
        // 2000 gives 50.
        progress.AccessibleValue = [this] { return progress.Width() / 40.0; };
        form.Show();
        log.clear();
    }
    Label& Text(QRect twips, const char* text) {
        return form.Add<Label>(form, twips, text, Sans(), 0xFFFFFF, Qt::AlignLeft, false);
    }
    QAccessibleInterface* StageFace() { return QAccessible::queryAccessibleInterface(&stage); }
    // Searches the stage's children in order and returns the first whose Name matches, or nullptr.
    // The list's name is empty, so it cannot be found this way.
    QAccessibleInterface* Named(const QString& name) {
        QAccessibleInterface* face = StageFace();
        for (int index = 0; index < face->childCount(); ++index) {
            if (face->child(index)->text(QAccessible::Name) == name) {
                return face->child(index);
            }
        }
        return nullptr;
    }
    // A face with no action interface yields an empty list, so a Case with no actions compares
    // equal.
    static QStringList Actions(QAccessibleInterface* face) {
        auto* actions = face->actionInterface();
        return actions == nullptr ? QStringList() : actions->actionNames();
    }

    RecordingForm& form;
    Label& caption;
    Label& action;
    Label& guarded;
    Image& picture;
    ListBox& list;
    Shape& progress;
    Shape& bare;
};

TEST_F(AccessibilityTest, TheStageIsAWindowWhoseChildrenAreItsControlsInReadingOrder) {
    QAccessibleInterface* face = StageFace();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Window);
    QStringList names;
    for (int index = 0; index < face->childCount(); ++index) {
        names << face->child(index)->text(QAccessible::Name);
        EXPECT_EQ(face->indexOfChild(face->child(index)), index);
        EXPECT_EQ(face->child(index)->parent(), face);
    }
    // The order follows the top edge and then the left: caption and "a fish" both sit at 1000 with
    // caption further left, then action at 2000, guarded at 3000, the list (no name) at 5000 and
    // progress at 8000. bare is absent.
    EXPECT_EQ(names, (QStringList{"caption", "a fish", "action", "guarded", "", "progress"}));
}

TEST_F(AccessibilityTest, EachControlHasItsRoleStateAndActions) {
    struct Case {
        const char* name = "";
        QAccessible::Role role = QAccessible::NoRole;
        QStringList actions;
        bool focusable = false;
    };
    const QString& press = QAccessibleActionInterface::pressAction();
    for (const Case& expected : {Case{"caption", QAccessible::StaticText, {}, false},
                                 Case{"action", QAccessible::Button, {press}, true},
                                 Case{"guarded", QAccessible::StaticText, {}, false},
                                 Case{"a fish", QAccessible::Graphic, {}, false},
                                 Case{"progress", QAccessible::ProgressBar, {}, false}}) {
        SCOPED_TRACE(expected.name);
        QAccessibleInterface* face = Named(expected.name);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), expected.role);
        EXPECT_EQ(Actions(face), expected.actions);
        EXPECT_EQ(face->state().focusable, expected.focusable);
        EXPECT_FALSE(face->state().invisible);
        // Each control's screen rectangle must lie within the rectangle of the whole stage.
        EXPECT_TRUE(
            stage.ScreenRect(QRectF(0, 0, kStageWidth, kStageHeight)).contains(face->rect()));
    }
    EXPECT_EQ(Named("a fish")->text(QAccessible::Description), "an orange fish");
}

TEST_F(AccessibilityTest, PressActsAsAClickAfterThePointerComesOver) {
    // Press must first send the pointer over the label and then click, so the log holds MouseMove
    // before Click.
    Named("action")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(log, (std::vector<std::string>{"F.action.MouseMove", "F.action.Click"}));
    log.clear();
    action.SetEnabled(false);
    EXPECT_TRUE(Named("action")->state().disabled);
    Named("action")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(log.empty()) << "a disabled control does nothing";
}

TEST_F(AccessibilityTest, TheListShowsItsLinesSelectedOrUnavailableAndSelectsByPress) {
    // The list has no name for Named to find, so its interface is taken from the control itself.
    QAccessibleInterface* face = list.Accessible();
    EXPECT_EQ(face->role(), QAccessible::List);
    ASSERT_EQ(face->childCount(), 2);
    QAccessibleInterface* second = face->child(1);
    EXPECT_EQ(second->role(), QAccessible::ListItem);
    EXPECT_EQ(second->text(QAccessible::Name), "two");
    EXPECT_EQ(second->parent(), face);
    EXPECT_TRUE(face->rect().contains(second->rect()));
    EXPECT_FALSE(second->state().selected);
    // Pressing the second line selects index 1, marks that line selected and logs the list's Click
    // once.
    second->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_TRUE(second->state().selected);
    EXPECT_EQ(log, (std::vector<std::string>{"F.list.Click"}));
    list.SetEnabled(false);
    EXPECT_TRUE(face->child(0)->state().disabled);
    // The line reports disabled, and a press on it must leave the selection at 1.
    face->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(list.ListIndex(), 1) << "a disabled list takes no selection";
    // The same face now reports one child, so its children follow the list's current lines.
    list.SetLines({{"one", 1}});
    EXPECT_EQ(face->childCount(), 1);
}

TEST_F(AccessibilityTest, AProgressBarGivesItsValue) {
    // A width of 2000 gives 2000 / 40 = 50 through the AccessibleValue set in the fixture. The
    // maximum is expected to be 100.
    progress.SetWidth(2000.0F);
    QAccessibleValueInterface* value = Named("progress")->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 50.0);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), 100.0);
}

TEST_F(AccessibilityTest, HiddenControlsAndPlainShapesStayOut) {
    // Counts the children first, so the hidden label's absence shows as exactly one fewer.
    const int shown = StageFace()->childCount();
    guarded.SetVisible(false);
    EXPECT_EQ(StageFace()->childCount(), shown - 1);
    EXPECT_EQ(Named("guarded"), nullptr);
    // Hiding the form takes every one of its controls from the stage's children.
    form.Hide();
    EXPECT_EQ(StageFace()->childCount(), 0);
}

}  // namespace
}  // namespace torvella::forms
