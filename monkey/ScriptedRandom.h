// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "rules/RandomSource.h"

namespace torvella {

// Random numbers from a script, repeating its last entry.
class ScriptedRandom : public RandomSource {
  public:
    explicit ScriptedRandom(std::vector<float> numbers = {0.25F}) : numbers_(std::move(numbers)) {}
    void Randomize() override { ++randomized; }
    float Rnd() override {
        const float number = numbers_[std::min(next_, numbers_.size() - 1)];
        ++next_;
        return number;
    }
    int randomized = 0;

  private:
    std::vector<float> numbers_;
    std::size_t next_ = 0;
};

}  // namespace torvella
