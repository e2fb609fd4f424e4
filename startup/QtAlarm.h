// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <cstdint>

#include "rules/Alarm.h"

namespace torvella {

// The program's alarm: a precise single-shot timer of the event loop. A coarse timer may
// ring 5% late, which is 1.5 s on a 30 s tick.
class QtAlarm : public Alarm {
  public:
    QtAlarm();
    QtAlarm(const QtAlarm&) = delete;
    QtAlarm& operator=(const QtAlarm&) = delete;
    ~QtAlarm() override;

    std::int64_t Now() const override;
    void Set(std::int64_t milliseconds) override;
    void Silence() override;

  private:
    QElapsedTimer sinceMade_;
    QTimer timer_;
};

}  // namespace torvella
