// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/ManualAlarm.h"

namespace torvella {

void ManualAlarm::Set(std::int64_t milliseconds) {
    due_ = now_ + milliseconds;
}

void ManualAlarm::Silence() {
    due_.reset();
}

void ManualAlarm::Advance(std::int64_t milliseconds) {
    const std::int64_t until = now_ + milliseconds;
    while (due_ && *due_ <= until) {
        now_ = *due_;
        // Before the ring, which may set the alarm again.
        due_.reset();
        Ring();
    }
    now_ = until;
}

}  // namespace torvella
