// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <stdexcept>

#include "forms/Label.h"
#include "tests/forms/FormsFixture.h"

namespace torvella::forms {
namespace {

// Each test starts with one shown form and an empty log.
class RuntimeTest : public FormsFixture {
  protected:
    RuntimeTest() : form(ShownForm("F", QRect(0, 0, kStageWidth, kStageHeight))) { log.clear(); }

    RecordingForm& form;
};

// Dispatch runs the handler, then binds every loaded form once, hidden or shown.
TEST_F(RuntimeTest, BindsEveryLoadedFormAfterAHandler) {
    RecordingForm& hidden = LoadedForm("Hidden", QRect(0, 0, 1500, 1500));
    const int shown = form.binds;
    const int notShown = hidden.binds;
    runtime.Dispatch([] {});
    EXPECT_EQ(form.binds - shown, 1);
    EXPECT_EQ(hidden.binds - notShown, 1);
}

// A thrown exception shows its what() text in a box and ends with status 1. No bind follows, and
// later dispatches run nothing.
TEST_F(RuntimeTest, ARunTimeErrorShowsItsTextAndEndsWithStatusOne) {
    const int binds = form.binds;
    runtime.Dispatch([this] {
        log.push_back("before");
        throw std::overflow_error("Overflow");
    });
    EXPECT_EQ(boxes, std::vector<QString>{"Overflow"});
    EXPECT_EQ(ends, std::vector<int>{1});
    EXPECT_EQ(form.binds, binds);
    runtime.Dispatch([this] { log.push_back("after"); });
    EXPECT_EQ(log, std::vector<std::string>{"before"});
}

// An exception thrown from a form's bind takes the same path as one from a handler.
TEST_F(RuntimeTest, AnErrorInBindIsARunTimeErrorToo) {
    form.onBind = [] { throw std::out_of_range("Subscript out of range"); };
    runtime.Dispatch([] {});
    EXPECT_EQ(boxes, std::vector<QString>{"Subscript out of range"});
    EXPECT_EQ(ends, std::vector<int>{1});
}

// End called inside a handler, then again outside, gives a single end with status 0. After it,
// handlers, binds and message boxes are all skipped, including the bind of the handler that called
// End.
TEST_F(RuntimeTest, EndEndsWithStatusZeroOnceAndNoHandlerRunsAfterIt) {
    const int binds = form.binds;
    runtime.Dispatch([this] { runtime.End(); });
    runtime.End();
    runtime.Dispatch([this] { log.push_back("after"); });
    runtime.MsgBox("after");
    EXPECT_EQ(ends, std::vector<int>{0});
    EXPECT_TRUE(runtime.Ended());
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(form.binds, binds);
}

// Each nested Dispatch binds on its own, hence "binds 2". The outer handler then resumes after
// MsgBox returns.
TEST_F(RuntimeTest, EventsNestedInAHandlerRunAndBindOnTheirOwn) {
    // A modal box lets other events, the game's time among them, run while its handler waits.
    runtime.SetMessageBoxObserver([this](const QString&) {
        const int binds = form.binds;
        runtime.Dispatch([this] { log.push_back("tick"); });
        runtime.Dispatch([this] { log.push_back("tick"); });
        log.push_back("binds " + std::to_string(form.binds - binds));
    });
    runtime.Dispatch([this] {
        runtime.MsgBox("Wait");
        log.push_back("closed");
    });
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "tick", "binds 2", "closed"}));
}

// The nested error ends the run before any bind, including the outer handler's bind, which never
// happens.
TEST_F(RuntimeTest, AnErrorInANestedEventStopsEverythingAfterIt) {
    runtime.SetMessageBoxObserver([this](const QString& text) {
        boxes.push_back(text);
        if (text == "Wait") {
            runtime.Dispatch([] { throw std::overflow_error("Overflow"); });
        }
    });
    const int binds = form.binds;
    runtime.Dispatch([this] { runtime.MsgBox("Wait"); });
    EXPECT_EQ(boxes, (std::vector<QString>{"Wait", "Overflow"}));
    EXPECT_EQ(ends, std::vector<int>{1});
    EXPECT_EQ(form.binds, binds);
}

// The real box, read and closed from inside its own event loop.
TEST_F(RuntimeTest, TheMessageBoxIsTitledWithTheApplicationsDisplayName) {
    const QString before = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Forms Test"));
    // With no observer, MsgBox shows the real modal QMessageBox.
    runtime.SetMessageBoxObserver(nullptr);
    QString title;
    QString text;
    // A zero timer fires once the box's own event loop runs, inside MsgBox. accept() closes the
    // box so MsgBox returns.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    runtime.MsgBox("Hello");
    // Restored before the checks, so later tests see the display name unchanged.
    QGuiApplication::setApplicationDisplayName(before);
    EXPECT_EQ(title, "Forms Test");
    EXPECT_EQ(text, "Hello");
}

// The second Show of Other, already active, logs nothing; showing F then activates F.
TEST_F(RuntimeTest, ShowingAFormActivatesItOnlyWhenItWasNotActive) {
    RecordingForm& other = LoadedForm("Other", QRect(0, 0, 1500, 1500));
    log.clear();
    other.Show();
    other.Show();
    form.Show();
    EXPECT_EQ(log, (std::vector<std::string>{"Other.Activate", "F.Activate"}));
    EXPECT_EQ(runtime.ActiveForm(), &form);
}

// Hiding gives up activation, so the next Show activates F again.
TEST_F(RuntimeTest, AFormShownAgainAfterHidingIsActivatedAgain) {
    form.Hide();
    EXPECT_FALSE(form.Visible());
    form.Show();
    EXPECT_EQ(log, std::vector<std::string>{"F.Activate"});
}

}  // namespace
}  // namespace torvella::forms
