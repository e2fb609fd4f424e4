// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/ManualClock.h"

#include <algorithm>

#include "forms/Timer.h"

namespace torvella::forms {

void ManualClock::Arm(Timer& timer, int firstPeriodMs) {
    // Arming an armed timer replaces its entry, so each timer has at most one entry.
    Disarm(timer);
    armed_.push_back({&timer, now_ + firstPeriodMs, nextOrder_++});
}

int ManualClock::Remaining(const Timer& timer) const {
    for (const Armed& armed : armed_) {
        if (armed.timer == &timer) {
            // Armed at 0 for 1000 ms, then Advance(300), gives 700.
            return static_cast<int>(armed.due - now_);
        }
    }
    return -1;
}

void ManualClock::Disarm(Timer& timer) {
    std::erase_if(armed_, [&timer](const Armed& armed) { return armed.timer == &timer; });
}

void ManualClock::Advance(qint64 milliseconds) {
    const qint64 until = now_ + milliseconds;
    // The next due timer is searched for afresh after each firing, since a handler may arm or
    // disarm timers and change armed_.
    while (Armed* next = NextDue(until)) {
        now_ = next->due;
        // Interval 250, due at 1000, Advance(600) from 900: fires at 1000, 1250 and 1500, then
        // waits at 1750.
        next->due += next->timer->Interval();
        Timer& firing = *next->timer;
        firing.Fire();
    }
    now_ = until;
}

ManualClock::Armed* ManualClock::NextDue(qint64 until) {
    Armed* next = nullptr;
    for (Armed& armed : armed_) {
        const bool earlier = next == nullptr || armed.due < next->due ||
                             (armed.due == next->due && armed.order < next->order);
        // A timer due exactly at the end of the advance still fires within it.
        if (armed.due <= until && earlier) {
            next = &armed;
        }
    }
    return next;
}

}  // namespace torvella::forms
