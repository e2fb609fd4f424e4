// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/GameTimer.h"

#include <stdexcept>
#include <utility>

#include "rules/GameClock.h"

namespace torvella {

GameTimer::GameTimer(GameClock& clock, int intervalMs, std::function<void()> onTimer)
    : clock_(clock), intervalMs_(intervalMs), onTimer_(std::move(onTimer)) {
    // Checked before registering, so a refused timer never enters the clock's list.
    if (intervalMs_ <= 0) {
        throw std::invalid_argument("a game timer needs a positive interval");
    }
    clock_.Register(*this);
}

GameTimer::~GameTimer() {
    // Taken out of the clock's list so that NextDue never reaches a timer that is gone.
    clock_.Unregister(*this);
}

void GameTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    if (enabled) {
        // The full interval as the first period, with a new order_ from the clock.
        EnableWithin(intervalMs_);
        return;
    }
    // due_ is left as it was; it counts only once re-enabling arms it again.
    enabled_ = false;
    clock_.Rescheduled();
}

void GameTimer::EnableWithin(int firstPeriodMs) {
    enabled_ = true;
    clock_.Arm(*this, firstPeriodMs);
}

int GameTimer::Remaining() const {
    return RemainingAt(clock_.Now());
}

int GameTimer::RemainingAt(std::int64_t clockAt) const {
    // With due_ 30000 and clockAt 29200 this gives 800; an overdue timer gives a negative count.
    return enabled_ ? static_cast<int>(due_ - clockAt) : -1;
}

}  // namespace torvella
