// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/GameTickWatch.h"

#include <QCoreApplication>
#include <QEvent>

#include "bench/BenchClock.h"

namespace torvella::bench {

GameTickWatch::GameTickWatch(int intervalMs, const GameClock& clock, const GameTimer& timer)
    : intervalNs_(std::int64_t{intervalMs} * 1000000), clock_(clock), timer_(timer), last_(Due()) {
    // A filter on the application object sees the timer events of every object in the program.
    QCoreApplication::instance()->installEventFilter(this);
}

GameTickWatch::~GameTickWatch() {
    // Removing the filter keeps the application from calling into a destroyed watch.
    QCoreApplication::instance()->removeEventFilter(this);
}

std::int64_t GameTickWatch::Due() const {
    // The due time stays fixed between ticks: with a clock at 1000 and 200 remaining it is 1200,
    // and a tick moves it to 1200 plus the interval.
    return timer_.Enabled() ? clock_.Now() + timer_.Remaining() : -1;
}

void GameTickWatch::Catch() {
    const std::int64_t now = Due();
    // A timer that comes on was armed, not ticked; one that goes off ticked for the last time.
    if (now != last_ && last_ >= 0 && lastEventNs_ != 0) {
        ticks_.push_back(lastEventNs_);
    }
    last_ = now;
}

bool GameTickWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Timer) {
        // Catch runs before the time is stored, so that a change in the due time is credited to
        // the earlier event that caused it.
        Catch();
        lastEventNs_ = BenchClock::NowNs();
    }
    return QObject::eventFilter(watched, event);
}

std::vector<double> GameTickWatch::LatenessMs(std::int64_t armedNs, std::int64_t untilNs) const {
    std::vector<double> lateness;
    // With the timer armed at 0, a 200 ms interval and ticks at 205 and 410, the lateness is 5 and
    // 10. ticks_ grows in time order, so the loop can stop at the first tick at or after untilNs.
    std::int64_t due = armedNs + intervalNs_;
    for (const std::int64_t tick : ticks_) {
        if (tick < armedNs) {
            continue;
        }
        if (tick >= untilNs) {
            break;
        }
        lateness.push_back(BenchClock::ToMs(tick - due));
        due += intervalNs_;
    }
    return lateness;
}

}  // namespace torvella::bench
