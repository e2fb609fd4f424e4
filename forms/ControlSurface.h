// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace torvella::forms {

class Control;

// What a control needs of the window that paints it. The control's own rectangle is
// repainted by its form; the window may also draw around a control (the focus ring), and
// that must follow the control when it moves, shows or hides.
class ControlSurface {
  public:
    virtual ~ControlSurface();
    virtual void RepaintFocusRingOf(const Control& control) = 0;
    // Whether the window holds its controls still; when it does, it takes a click that came
    // without the mouse (an accessible action) itself, and the control does nothing.
    virtual bool TakesHeldClick() = 0;

  protected:
    ControlSurface() = default;
    ControlSurface(const ControlSurface&) = default;
    ControlSurface& operator=(const ControlSurface&) = default;
};

}  // namespace torvella::forms
