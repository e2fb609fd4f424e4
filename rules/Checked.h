// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>

namespace torvella {

// The arithmetic checks of the game's counters and sums; each raises a RuntimeError
// where the value would be wrong rather than let it wrap or run off an array.
class Checked {
  public:
    static void Increment(std::uint8_t& counter);
    static std::size_t Index(std::size_t index, std::size_t size);
    static double Finite(double value);
    static float Finite(float value);
};

}  // namespace torvella
