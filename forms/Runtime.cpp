// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Runtime.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <exception>
#include <utility>

#include "forms/Form.h"
#include "forms/Stage.h"

namespace torvella::forms {

Runtime::Runtime(std::function<void(int status)> end) : end_(std::move(end)) {}

Runtime::~Runtime() = default;

void Runtime::Dispatch(const std::function<void()>& handler) {
    // After the end, no handler runs and no form is refreshed.
    if (ended_) {
        return;
    }
    // depth_ counts nested events; only the outermost one, at depth 1, runs the after-event work.
    ++depth_;
    try {
        if (handler) {
            handler();
        }
        // A handler that ended the program, or a nested event that failed, leaves the
        // forms as they are: nothing runs after the end.
        if (!ended_) {
            Refresh();
        }
        if (!ended_ && depth_ == 1 && afterEvent_) {
            afterEvent_();
        }
    } catch (const std::exception& error) {
        // A std::exception from the handler, from Refresh or from the after-event work shows its
        // text and ends the program with status 1.
        RunTimeError(error.what());
    }
    --depth_;
}

void Runtime::DispatchClick(const std::function<void()>& click) {
    // A nested click, or one with no listener, is an ordinary event.
    if (depth_ > 0 || !clickListener_) {
        Dispatch(click);
        return;
    }
    // A click counts as a change when a stage noted a repaint during it and no box was shown: two
    // repaints and no box give true.
    const unsigned long long repaintsBefore = repaints_;
    boxShown_ = false;
    Dispatch(click);
    if (!ended_) {
        clickListener_(repaints_ != repaintsBefore && !boxShown_);
    }
}

void Runtime::End() {
    // beforeEnd_ runs only on the first End; Finish ignores later calls.
    if (!ended_ && beforeEnd_) {
        beforeEnd_();
    }
    Finish(0);
}

void Runtime::Activate(Form& form) {
    // Form_Activate is raised only when the active form changes.
    if (active_ == &form) {
        return;
    }
    active_ = &form;
    Dispatch([&form] { form.Form_Activate(); });
}

void Runtime::Deactivate(Form& form) {
    if (active_ == &form) {
        active_ = nullptr;
    }
}

void Runtime::MsgBox(const QString& text) {
    if (!ended_) {
        ShowBox(text, BoxKind::Plain);
    }
}

void Runtime::SetMessageBoxObserver(std::function<void(const QString&)> observer) {
    observer_ = std::move(observer);
}

void Runtime::SetAfterEvent(std::function<void()> afterEvent) {
    afterEvent_ = std::move(afterEvent);
}

void Runtime::SetBeforeEnd(std::function<void()> beforeEnd) {
    beforeEnd_ = std::move(beforeEnd);
}

void Runtime::SetClickListener(std::function<void(bool changed)> listener) {
    clickListener_ = std::move(listener);
}

void Runtime::RunTimeError(const char* what) {
    if (ended_) {
        return;
    }
    // The errors name themselves in English; a translation of the game may have their words.
    ShowBox(QCoreApplication::translate("Runtime", what), BoxKind::Critical);
    // The box is closed before Finish, so the player reads the error while the windows still show.
    Finish(1);
}

void Runtime::ShowBox(const QString& text, BoxKind kind) {
    // Set even when the observer takes the text, so a click that shows a box reports no change in
    // tests as well.
    boxShown_ = true;
    if (observer_) {
        observer_(text);
        return;
    }
    // The box is parented to the active form's stage, or has no parent when no form is active.
    QWidget* parent = active_ != nullptr ? &active_->GetStage() : nullptr;
    const QMessageBox::Icon icon =
        kind == BoxKind::Critical ? QMessageBox::Critical : QMessageBox::NoIcon;
    QMessageBox box(icon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    box.exec();
}

void Runtime::Refresh() {
    forms_.ForEachLoaded([](Form& form) { form.Bind(); });
}

void Runtime::Finish(int status) {
    // end_ is called at most once, whichever way the program ends first.
    if (ended_) {
        return;
    }
    ended_ = true;
    end_(status);
}

}  // namespace torvella::forms
