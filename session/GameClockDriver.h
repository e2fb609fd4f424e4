// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Runtime.h"
#include "rules/Alarm.h"
#include "rules/GameClock.h"

namespace torvella {

// Moves the game clock on the alarm (a precise timer in the program, moved by hand in
// tests): set for the next timer due, it raises each due timer of the game as an event of
// its own.
class GameClockDriver {
  public:
    GameClockDriver(forms::Runtime& runtime, Alarm& alarm, GameClock& clock);
    GameClockDriver(const GameClockDriver&) = delete;
    GameClockDriver& operator=(const GameClockDriver&) = delete;
    ~GameClockDriver();

  private:
    void Ring();
    void SetAlarm();

    forms::Runtime& runtime_;
    Alarm& alarm_;
    GameClock& clock_;
};

}  // namespace torvella
