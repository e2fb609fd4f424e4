// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/EventLoop.h"

#include <QEventLoop>
#include <QTimer>

#include "bench/BenchClock.h"

namespace torvella::bench {

void EventLoop::RunFor(int milliseconds) {
    QEventLoop loop;
    // The loop is the timer's context, so quit goes to this loop alone. PreciseTimer keeps the
    // slice close to the requested length.
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

bool EventLoop::RunUntil(const std::function<bool()>& done, int timeoutMs) {
    constexpr int kCheckMs = 5;
    const std::int64_t deadline = BenchClock::NowNs() + std::int64_t{timeoutMs} * 1000000;
    // done() is checked before any wait, so a condition that already holds returns at once. The
    // deadline is checked only between 5 ms slices, so it can be overrun by up to one slice.
    while (!done()) {
        if (BenchClock::NowNs() >= deadline) {
            return false;
        }
        RunFor(kCheckMs);
    }
    return true;
}

}  // namespace torvella::bench
