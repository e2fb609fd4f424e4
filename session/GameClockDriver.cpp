// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/GameClockDriver.h"

#include <limits>

namespace torvella {

// The alarm is set anew at every event and every change of the schedule, so its own
// interval never comes into play.
GameClockDriver::GameClockDriver(forms::Runtime& runtime, GameClock& clock)
    : clock_(clock), alarm_(runtime, std::numeric_limits<int>::max(), false, [this] { Ring(); }) {
    clock_.SetRescheduled([this] { SetAlarm(); });
    SetAlarm();
}

GameClockDriver::~GameClockDriver() {
    clock_.SetRescheduled({});
}

// One timer an event: when several are due, the next rings at once, as an event of its own.
void GameClockDriver::Ring() {
    clock_.FireDue();
    SetAlarm();
}

void GameClockDriver::SetAlarm() {
    const auto next = clock_.RealMsToNextDue();
    if (!next) {
        alarm_.SetEnabled(false);
        return;
    }
    alarm_.EnableWithin(static_cast<int>(*next));
}

}  // namespace torvella
