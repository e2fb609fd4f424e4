// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace torvella::forms {

// What runs a control's handler as an event of its own, so that the forms are refreshed
// after it and a failure in it ends the program as a run-time error.
class EventDispatcher {
  public:
    virtual ~EventDispatcher();
    virtual void Dispatch(const std::function<void()>& handler) = 0;
    // A control's Click, raised by the player's press on it (the mouse, Return or Space, an
    // accessible action), as an event of its own.
    virtual void DispatchClick(const std::function<void()>& click) = 0;

  protected:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = default;
    EventDispatcher& operator=(const EventDispatcher&) = default;
};

}  // namespace torvella::forms
