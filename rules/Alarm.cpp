// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/Alarm.h"

#include <utility>

namespace torvella {

Alarm::~Alarm() = default;

void Alarm::OnRing(std::function<void()> ring) {
    ring_ = std::move(ring);
}

void Alarm::Ring() const {
    ring_();
}

}  // namespace torvella
