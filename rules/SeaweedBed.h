// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "rules/RandomSource.h"

namespace torvella {

// The sea-weed bed along the bottom of the title: one stroke every 10 twips across the
// whole width, its height a random walk in steps of 50 twips from 1000, capped at 5000.
class SeaweedBed {
  public:
    struct Stroke {
        std::int32_t x;
        std::int32_t height;
    };

    static constexpr std::int32_t kStartHeight = 1000;
    static constexpr std::int32_t kCap = 5000;
    static constexpr std::int32_t kStep = 50;
    static constexpr std::int32_t kSpacing = 10;

    // 32-bit positions, so that a bed of any window width reaches its right edge.
    static std::vector<Stroke> Grow(double width, RandomSource& random);
};

}  // namespace torvella
