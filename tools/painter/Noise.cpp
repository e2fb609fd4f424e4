// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/Noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "random/Random.h"

namespace torvella::painter {

namespace {

// The quintic fade 6t^5 - 15t^4 + 10t^3 maps 0 to 0, 0.5 to 0.5 and 1 to 1, with flat ends so that
// neighbouring cells join without creases.
double smooth(double t) {
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

double blend(double from, double to, double t) {
    return from + (to - from) * t;
}

}  // namespace

// Each of the 256 slots gets a random gradient angle, and order_ is shuffled into a random
// permutation by swapping from the top down.
Noise::Noise(Random& random) {
    for (std::size_t index = 0; index < angles_.size(); ++index) {
        angles_[index] = random.Between(0.0, 2.0 * std::numbers::pi);
        order_[index] = static_cast<std::uint8_t>(index);
    }
    for (std::size_t index = order_.size() - 1; index > 0; --index) {
        const auto other = static_cast<std::size_t>(random.Below(static_cast<int>(index) + 1));
        std::swap(order_[index], order_[other]);
    }
}

// The gradient at a lattice corner, dotted with the offset of the point from that corner.
double Noise::Slope(int cellX, int cellY, double x, double y) const {
    // Cell coordinates wrap with & 255, so the lattice pattern repeats every 256 units along each
    // axis.
    const auto column = static_cast<std::size_t>(cellX & 255);
    const auto row = static_cast<std::size_t>((order_[column] + cellY) & 255);
    const double angle = angles_[order_[row]];
    return std::cos(angle) * (x - cellX) + std::sin(angle) * (y - cellY);
}

// The four corner slopes are blended with faded weights, and the result is mapped around 0.5 and
// clamped to 0..1. At a lattice point the result is exactly 0.5, because the corner's own slope
// there is zero.
double Noise::At(double x, double y) const {
    const double floorX = std::floor(x);
    const double floorY = std::floor(y);
    const int cellX = static_cast<int>(floorX);
    const int cellY = static_cast<int>(floorY);
    const double across = smooth(x - floorX);
    const double down = smooth(y - floorY);
    const double top = blend(Slope(cellX, cellY, x, y), Slope(cellX + 1, cellY, x, y), across);
    const double bottom =
        blend(Slope(cellX, cellY + 1, x, y), Slope(cellX + 1, cellY + 1, x, y), across);
    return std::clamp(0.5 + blend(top, bottom, down) * 0.8, 0.0, 1.0);
}

// Each octave multiplies the frequency by 2.03 with an offset and halves the weight. Dividing by
// total keeps the result in 0..1; for example, three octaves weigh 0.5, 0.25 and 0.125.
double Noise::Fractal(double x, double y, int octaves) const {
    double sum = 0.0;
    double weight = 0.5;
    double total = 0.0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += At(x, y) * weight;
        total += weight;
        x = x * 2.03 + 17.1;
        y = y * 2.03 + 31.7;
        weight *= 0.5;
    }
    return sum / total;
}

}  // namespace torvella::painter
