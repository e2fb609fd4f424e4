// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

namespace torvella::forms {

class Timer;

// Where timers get their time from: Qt's event loop in the program, a hand-advanced clock in
// tests, so that a whole session can run in milliseconds.
class Clock {
  public:
    virtual ~Clock();
    // The timer first fires firstPeriodMs from now, then at its interval; arming an armed
    // timer starts it afresh.
    virtual void Arm(Timer& timer, int firstPeriodMs) = 0;
    virtual void Disarm(Timer& timer) = 0;
    // Milliseconds until the timer fires next, or -1 when it is not armed.
    virtual int Remaining(const Timer& timer) const = 0;
    // Milliseconds since the clock was made; never goes back.
    virtual qint64 Now() const = 0;

  protected:
    Clock() = default;
    Clock(const Clock&) = default;
    Clock& operator=(const Clock&) = default;
};

}  // namespace torvella::forms
