// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Runtime.h"
#include "forms/Timer.h"
#include "rules/GameClock.h"

namespace torvella {

// Moves the game clock on the runtime's clock (Qt's precise timers in the program, the
// manual clock in tests): one alarm, set for the next timer due, raises each due timer of the
// game as an event of its own.
class GameClockDriver {
  public:
    GameClockDriver(forms::Runtime& runtime, GameClock& clock);
    GameClockDriver(const GameClockDriver&) = delete;
    GameClockDriver& operator=(const GameClockDriver&) = delete;
    ~GameClockDriver();

  private:
    void Ring();
    void SetAlarm();

    GameClock& clock_;
    forms::Timer alarm_;
};

}  // namespace torvella
