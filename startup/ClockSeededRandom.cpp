// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/ClockSeededRandom.h"

#include <chrono>

namespace torvella {

void ClockSeededRandom::Randomize() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::mt19937::result_type>(now));
}

float ClockSeededRandom::Rnd() {
    return std::uniform_real_distribution<float>(0.0F, 1.0F)(engine_);
}

}  // namespace torvella
