// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

namespace torvella::cues {

// Our own generator so that a cue comes out byte for byte the same on every run and every
// standard library: std::rand and the <random> distributions give no such promise.
class Random {
  public:
    explicit Random(std::uint64_t seed);

    // Seeded by a name, so that each cue draws its own numbers, untouched by changes to another.
    static Random ForName(std::string_view name);

    std::uint64_t Next();
    // Uniform in [0, 1).
    double Unit();
    double Between(double low, double high);

  private:
    std::uint64_t state_;
};

}  // namespace torvella::cues
