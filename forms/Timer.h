// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace torvella::forms {

class Runtime;

// A timer: while enabled, raises its event every interval through the runtime, whatever
// shows. An interval of zero or less never fires.
class Timer {
  public:
    Timer(Runtime& runtime, int intervalMs, bool enabled, std::function<void()> onTimer);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    // Enabling a disabled timer starts a fresh period; enabling an enabled one changes nothing.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    int Interval() const { return intervalMs_; }
    // Enables the timer afresh with its first event firstPeriodMs from now.
    void EnableWithin(int firstPeriodMs);
    // Milliseconds until the next event, or -1 while disabled.
    int Remaining() const;

    // Called by the clock when the period has elapsed.
    void Fire();

  private:
    void Arm(int firstPeriodMs);

    Runtime& runtime_;
    int intervalMs_;
    bool enabled_;
    std::function<void()> onTimer_;
};

}  // namespace torvella::forms
