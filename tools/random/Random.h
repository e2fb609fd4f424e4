// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

namespace torvella {

// Our own generator, shared by the painter and the cue synthesizer, so that a picture or a
// cue comes out byte for byte the same on every run and every standard library: std::rand
// and the <random> distributions give no such promise.
class Random {
  public:
    explicit Random(std::uint64_t seed);

    static Random ForName(std::string_view name);

    std::uint64_t Next();
    double Unit();
    double Between(double low, double high);
    double Around(double centre, double spread);
    int Below(int count);
    bool Chance(double probability);

  private:
    std::uint64_t state_;
};

}  // namespace torvella
