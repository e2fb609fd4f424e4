// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRectF>
#include <vector>

class QKeyEvent;
class QPainter;

namespace torvella::forms {

class Appearance;
class Control;
class EventDispatcher;
class FocusVisibility;
class Form;
class Stage;

// The keyboard's way through a stage's painted controls, which Qt knows nothing of: the
// control that takes the keys, the chain that Tab and Shift+Tab move along, the ring that
// shows the focus to keyboard players, and Return and Space as a click.
class KeyboardFocus {
  public:
    // forms: the stage's forms, bottom-most first, as the stage keeps them. rings: whether
    // the rings show, and look: how wide they are, both shared by every stage of the program.
    KeyboardFocus(Stage& stage, EventDispatcher& events, FocusVisibility& rings,
                  const Appearance& look, const std::vector<Form*>& forms);

    Control* Focused() const { return focused_; }
    // Moves the focus; the control's MouseMove runs, as if the pointer came over it.
    void SetFocusTo(Control* control);
    // A form coming on screen takes the focus: its list if it has one that can take it,
    // else its first control in the chain.
    void FocusShownForm(Form& form);
    // A form leaving the stage takes its focused control with it.
    void Forget(const Form& form);
    // Tab (forward) and Shift+Tab; the ring shows.
    void Move(bool forward);
    // Keys for the focused control: Return and Space click it, a list takes the keys that
    // move its selection. True when the key was used. A key that moves or acts on the
    // focus shows the ring, whether or not it was used: it is a keyboard player's.
    bool HandleKey(const QKeyEvent& event);
    // A mouse press, of any button: the player plays with the mouse, the ring goes.
    void MousePressed();
    // Whether the ring is on screen around the focused control.
    bool RingShown() const;

    // The controls of the shown forms, in reading order: the forms from left to right, in
    // each the controls from top to bottom, then left to right.
    std::vector<Control*> ReadingOrder() const;
    // The controls that Tab and Shift+Tab visit, in reading order.
    std::vector<Control*> Chain() const;

    // When the control has the focus and the ring shows, the ring is painted anew.
    void RepaintRingOf(const Control& control);
    void PaintRing(QPainter& painter) const;

  private:
    QRectF RingPixels(const Control& control) const;
    void RepaintRing();

    Stage& stage_;
    EventDispatcher& events_;
    FocusVisibility& rings_;
    const Appearance& look_;
    const std::vector<Form*>& forms_;
    Control* focused_ = nullptr;
};

}  // namespace torvella::forms
