// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

#include "forms/Appearance.h"
#include "forms/EventDispatcher.h"
#include "forms/FocusVisibility.h"
#include "forms/FormRegistry.h"
#include "forms/PictureStore.h"

namespace torvella::forms {

class Form;

// One per program: runs every event handler, refreshes the forms after it, and owns the
// forms, the pictures, the active form and the way the program ends.
class Runtime : public EventDispatcher {
  public:
    // end: how the program ends, with its exit status; the app quits its event loop and
    // hides its windows, tests record the status.
    explicit Runtime(std::function<void(int status)> end);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime() override;

    FormRegistry& Forms() { return forms_; }
    PictureStore& Pictures() { return pictures_; }
    // Whether the stages' focus rings show: for keyboard players only.
    FocusVisibility& FocusRings() { return focusRings_; }
    // How every stage of the program draws what a player may need to see better.
    Appearance& Look() { return look_; }

    // Runs one event handler, then refreshes every loaded form (Bind). A std::exception
    // escaping the handler is a run-time error: its text is shown and the program ends
    // with status 1. May be nested, e.g. timers firing under a modal message box.
    void Dispatch(const std::function<void()>& handler) override;
    // As Dispatch; then, when it was no event within another, tells the click listener.
    void DispatchClick(const std::function<void()>& click) override;
    // Ends with status 0; from then on no handler runs.
    void End();
    bool Ended() const { return ended_; }

    Form* ActiveForm() const { return active_; }
    // Makes the form active; when it was not already, raises its Form_Activate.
    void Activate(Form& form);
    // A hidden form is no longer the active one, so showing it again raises Form_Activate.
    void Deactivate(Form& form);

    // The one message box: modal, the text, an OK button, no icon, titled with the
    // application's display name.
    void MsgBox(const QString& text);
    // Tests: when set, MsgBox and run-time errors hand their text to the observer instead
    // of showing a modal box.
    void SetMessageBoxObserver(std::function<void(const QString&)> observer);

    // Runs after every outermost event that leaves the program running, once its forms
    // show it; never inside another event, so it sees no handler half done.
    void SetAfterEvent(std::function<void()> afterEvent);
    // Runs when End is called, before the program goes; a run-time error skips it.
    void SetBeforeEnd(std::function<void()> beforeEnd);
    // Runs after each press's Click, once the after-event work is done: changed tells whether
    // the click changed what the forms show. A click that shows a message box changed nothing
    // (it was refused), and a click that ended the program is not told.
    void SetClickListener(std::function<void(bool changed)> listener);
    // A stage tells of every repaint it schedules, so that a click's changes are known.
    void NoteRepaint() { ++repaints_; }

  private:
    enum class BoxKind { Plain, Critical };

    void RunTimeError(const char* what);
    void ShowBox(const QString& text, BoxKind kind);
    void Refresh();
    void Finish(int status);

    std::function<void(int)> end_;
    std::function<void(const QString&)> observer_;
    std::function<void()> afterEvent_;
    std::function<void()> beforeEnd_;
    std::function<void(bool)> clickListener_;
    unsigned long long repaints_ = 0;
    bool boxShown_ = false;
    int depth_ = 0;
    PictureStore pictures_;
    FocusVisibility focusRings_;
    Appearance look_;
    FormRegistry forms_;
    Form* active_ = nullptr;
    bool ended_ = false;
};

}  // namespace torvella::forms
