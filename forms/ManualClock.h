// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <cstdint>
#include <vector>

#include "forms/Clock.h"

namespace torvella::forms {

// A clock for tests: time moves only when Advance is called, and every timer that falls
// due meanwhile fires as an event of its own, in due-time order.
class ManualClock : public Clock {
  public:
    void Arm(Timer& timer, int firstPeriodMs) override;
    void Disarm(Timer& timer) override;
    int Remaining(const Timer& timer) const override;

    // Fires each due timer in due-time order (ties: in arming order), rescheduling it
    // before it fires so that a handler that disarms or re-arms it is respected.
    void Advance(qint64 milliseconds);
    qint64 Now() const override { return now_; }

  private:
    struct Armed {
        Timer* timer;
        qint64 due;
        std::uint64_t order;
    };

    Armed* NextDue(qint64 until);

    std::vector<Armed> armed_;
    qint64 now_ = 0;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace torvella::forms
