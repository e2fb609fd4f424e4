#pragma once

#include <random>

#include "RandomSource.h"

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
