// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

#include "rules/Alarm.h"

namespace torvella {

// An alarm for tests: time moves only when Advance is called.
class ManualAlarm : public Alarm {
  public:
    std::int64_t Now() const override { return now_; }
    void Set(std::int64_t milliseconds) override;
    void Silence() override;

    // Rings each time the alarm falls due meanwhile, at the moment it was due, each ring a
    // call of its own: a ring that sets the alarm within the span rings again before Advance
    // returns.
    void Advance(std::int64_t milliseconds);

  private:
    std::optional<std::int64_t> due_;
    std::int64_t now_ = 0;
};

}  // namespace torvella
