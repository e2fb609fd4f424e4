// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/GameClockDriver.h"

namespace torvella {

GameClockDriver::GameClockDriver(forms::Runtime& runtime, Alarm& alarm, GameClock& clock)
    : runtime_(runtime), alarm_(alarm), clock_(clock) {
    alarm_.OnRing([this] { runtime_.Dispatch([this] { Ring(); }); });
    clock_.SetRescheduled([this] { SetAlarm(); });
    SetAlarm();
}

GameClockDriver::~GameClockDriver() {
    clock_.SetRescheduled({});
    alarm_.Silence();
    alarm_.OnRing({});
}

// One timer an event: when several are due, the next rings at once, as an event of its own.
// The alarm is set within the event, so that once the program has ended it rings no more.
void GameClockDriver::Ring() {
    clock_.FireDue();
    SetAlarm();
}

void GameClockDriver::SetAlarm() {
    const auto next = clock_.RealMsToNextDue();
    if (!next) {
        alarm_.Silence();
        return;
    }
    alarm_.Set(*next);
}

}  // namespace torvella
