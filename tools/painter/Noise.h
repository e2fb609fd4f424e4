// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

#include "random/Random.h"

namespace torvella::painter {

// Smooth gradient noise: the irregular, never-repeating variation that rock, sponge and sand
// need so that no surface is a flat fill. Gradient rather than value noise, because value noise
// shows its square lattice in contour lines such as caustics.
class Noise {
  public:
    explicit Noise(Random& random);

    double At(double x, double y) const;
    double Fractal(double x, double y, int octaves) const;

  private:
    double Slope(int cellX, int cellY, double x, double y) const;

    std::array<double, 256> angles_{};
    std::array<std::uint8_t, 256> order_{};
};

}  // namespace torvella::painter
