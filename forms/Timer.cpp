// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/Timer.h"

#include <utility>

#include "forms/Clock.h"
#include "forms/Runtime.h"

namespace torvella::forms {

Timer::Timer(Runtime& runtime, int intervalMs, bool enabled, std::function<void()> onTimer)
    : runtime_(runtime), intervalMs_(intervalMs), enabled_(enabled), onTimer_(std::move(onTimer)) {
    // A timer is armed at construction only when enabled. Arm itself skips an interval of zero or
    // less.
    if (enabled_) {
        Arm(intervalMs_);
    }
}

Timer::~Timer() {
    // Disarming on destruction leaves the clock with no arm for this timer once it is gone.
    runtime_.GetClock().Disarm(*this);
}

void Timer::SetEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    if (enabled_) {
        Arm(intervalMs_);
    } else {
        runtime_.GetClock().Disarm(*this);
    }
}

// Unlike SetEnabled, this re-arms even a timer that is already enabled, with its own first period.
void Timer::EnableWithin(int firstPeriodMs) {
    enabled_ = true;
    Arm(firstPeriodMs);
}

int Timer::Remaining() const {
    return enabled_ ? runtime_.GetClock().Remaining(*this) : -1;
}

void Timer::Fire() {
    // The handler runs through the runtime's Dispatch rather than being called here directly.
    runtime_.Dispatch(onTimer_);
}

void Timer::Arm(int firstPeriodMs) {
    // A non-positive interval is never handed to the clock, so such a timer stays enabled but
    // never fires.
    if (intervalMs_ > 0) {
        runtime_.GetClock().Arm(*this, firstPeriodMs);
    }
}

}  // namespace torvella::forms
