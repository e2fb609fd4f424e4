// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <random>

#include "rules/RandomSource.h"

namespace torvella {

// Random numbers seeded from the clock at each Randomize, so that the title differs from
// run to run.
class ClockSeededRandom : public RandomSource {
  public:
    void Randomize() override;
    float Rnd() override;

  private:
    std::mt19937 engine_;
};

}  // namespace torvella
