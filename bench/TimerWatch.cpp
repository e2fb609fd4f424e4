// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/TimerWatch.h"

#include <QTimer>
#include <QTimerEvent>
#include <algorithm>

#include "bench/BenchClock.h"

namespace torvella::bench {

TimerWatch::TimerWatch(int intervalMs) : intervalNs_(std::int64_t{intervalMs} * 1000000) {}

bool TimerWatch::eventFilter(QObject* watched, QEvent* event) {
    // Non-timer events pass through untouched.
    if (event->type() != QEvent::Timer) {
        return false;
    }
    const auto* timer = qobject_cast<const QTimer*>(watched);
    // Only a QTimer with the watched interval counts, and only for the timer event of its own
    // timer id. Other timer events sent to the same object are ignored.
    if (timer == nullptr || std::int64_t{timer->interval()} * 1000000 != intervalNs_ ||
        static_cast<QTimerEvent*>(event)->timerId() != timer->timerId()) {
        return false;
    }
    const std::int64_t now = BenchClock::NowNs();
    // The search is linear. A timer's index is its place in the order of first fires, which is the
    // nth used by LatenessMs.
    const auto known = std::find(timers_.begin(), timers_.end(), timer);
    if (known == timers_.end()) {
        timers_.push_back(timer);
        fires_.push_back({now});
    } else {
        fires_[static_cast<std::size_t>(known - timers_.begin())].push_back(now);
    }
    return false;
}

std::vector<double> TimerWatch::LatenessMs(std::size_t nth, std::int64_t armedNs,
                                           std::int64_t untilNs) const {
    std::vector<double> lateness;
    if (nth >= fires_.size()) {
        return lateness;
    }
    // The first fire is due one interval after armedNs, and each fire moves the due time on by one
    // interval.
    std::int64_t due = armedNs + intervalNs_;
    for (const std::int64_t fire : fires_[nth]) {
        if (fire >= untilNs) {
            break;
        }
        lateness.push_back(BenchClock::ToMs(fire - due));
        due += intervalNs_;
        // With a 200 ms interval and the timer armed at 0, a fire at 650 is 450 ms late against a
        // due time of 200. The next due time, 400, is already past, so the schedule restarts at
        // 850.
        if (due < fire) {
            due = fire + intervalNs_;
        }
    }
    return lateness;
}

}  // namespace torvella::bench
