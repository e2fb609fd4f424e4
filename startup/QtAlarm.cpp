// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/QtAlarm.h"

#include <chrono>

namespace torvella {

// sinceMade_ starts here, so Now counts milliseconds since the alarm was made.
QtAlarm::QtAlarm() {
    sinceMade_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    // The timer is the connection's context, so the connection ends with the timer.
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Ring(); });
}

QtAlarm::~QtAlarm() = default;

std::int64_t QtAlarm::Now() const {
    return sinceMade_.elapsed();
}

void QtAlarm::Set(std::int64_t milliseconds) {
    // Starting a running single-shot timer restarts it, so each Set replaces the one still
    // pending.
    timer_.start(std::chrono::milliseconds(milliseconds));
}

void QtAlarm::Silence() {
    timer_.stop();
}

}  // namespace torvella
