// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/QtClock.h"

#include "forms/Timer.h"

namespace torvella::forms {

QtClock::~QtClock() = default;

void QtClock::Arm(Timer& timer) {
    QPointer<QTimer>& slot = running_[&timer];
    if (slot.isNull()) {
        slot = new QTimer(&owner_);
        slot->setTimerType(Qt::PreciseTimer);
        QObject::connect(slot, &QTimer::timeout, &owner_, [&timer] { timer.Fire(); });
    }
    slot->start(timer.Interval());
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
