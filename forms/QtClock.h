// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <unordered_map>

#include "forms/Clock.h"

namespace torvella::forms {

// The program's clock: one precise QTimer per armed timer. A coarse timer may fire 5% late,
// which is 1.5 s on a 30 s timer.
class QtClock : public Clock {
  public:
    QtClock();
    QtClock(const QtClock&) = delete;
    QtClock& operator=(const QtClock&) = delete;
    ~QtClock() override;

    void Arm(Timer& timer, int firstPeriodMs) override;
    void Disarm(Timer& timer) override;
    int Remaining(const Timer& timer) const override;
    qint64 Now() const override;

  private:
    QObject owner_;
    QElapsedTimer sinceMade_;
    std::unordered_map<Timer*, QPointer<QTimer>> running_;
};

}  // namespace torvella::forms
