// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/QtClock.h"

#include "forms/Timer.h"

namespace torvella::forms {

QtClock::QtClock() {
    sinceMade_.start();
}

QtClock::~QtClock() = default;

qint64 QtClock::Now() const {
    return sinceMade_.elapsed();
}

void QtClock::Arm(Timer& timer, int firstPeriodMs) {
    QPointer<QTimer>& slot = running_[&timer];
    if (slot.isNull()) {
        auto* made = new QTimer(&owner_);
        made->setTimerType(Qt::PreciseTimer);
        // A first period of its own gives way to the interval at the first event.
        QObject::connect(made, &QTimer::timeout, &owner_, [made, &timer] {
            if (made->interval() != timer.Interval()) {
                made->start(timer.Interval());
            }
            timer.Fire();
        });
        slot = made;
    }
    slot->start(firstPeriodMs);
}

int QtClock::Remaining(const Timer& timer) const {
    const auto found = running_.find(const_cast<Timer*>(&timer));
    if (found == running_.end() || found->second.isNull()) {
        return -1;
    }
    return found->second->remainingTime();
}

void QtClock::Disarm(Timer& timer) {
    const auto found = running_.find(&timer);
    if (found == running_.end()) {
        return;
    }
    // The timer may be disarmed from inside its own timeout: delete the QTimer later.
    if (!found->second.isNull()) {
        found->second->stop();
        found->second->deleteLater();
    }
    running_.erase(found);
}

}  // namespace torvella::forms
