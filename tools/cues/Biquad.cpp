// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cues/Biquad.h"

#include <cmath>
#include <numbers>

#include "cues/Track.h"

namespace torvella::cues {

namespace {

// The last two inputs and outputs.
struct BiquadMemory {
    // x1 and y1 hold the values one sample back, x2 and y2 the values two samples back. All start
    // at zero, the silence that the first pass over the loop begins from.
    double x1 = 0.0;
    double x2 = 0.0;
    double y1 = 0.0;
    double y2 = 0.0;
};

}  // namespace

Biquad::Biquad(double b0, double b1, double b2, double a1, double a2)
    : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}

Biquad Biquad::LowPass(double cutoff, double quality) {
    // The cutoff as an angle per sample. For example, 1200 Hz at 48000 samples a second gives 2π ×
    // 0.025, about 0.157 radians.
    const double omega = 2.0 * std::numbers::pi * cutoff / Track::kSampleRate;
    const double alpha = std::sin(omega) / (2.0 * quality);
    const double cosine = std::cos(omega);
    const double a0 = 1.0 + alpha;
    const double side = (1.0 - cosine) / 2.0;
    // Every coefficient is divided by a0 so that the output's own term has weight 1. At zero
    // frequency the numerator sums to 2(1 − cos)/a0, and 1 + a1 + a2 gives the same, so the gain
    // there is exactly 1.
    return {side / a0, (1.0 - cosine) / a0, side / a0, -2.0 * cosine / a0, (1.0 - alpha) / a0};
}

void Biquad::FilterLoop(std::vector<double>& samples) const {
    BiquadMemory memory;
    const auto step = [this, &memory](double input) {
        const double output =
            b0_ * input + b1_ * memory.x1 + b2_ * memory.x2 - a1_ * memory.y1 - a2_ * memory.y2;
        // The braces read the old x1 and y1 before the assignment, so the history shifts by one:
        // the input becomes x1, and the old x1 becomes x2.
        memory = {input, memory.x1, output, memory.y1};
        return output;
    };
    // The warm-up pass throws away its outputs and keeps only the memory, which carries the loop's
    // tail into the kept pass.
    for (const double sample : samples) {
        step(sample);
    }
    for (double& sample : samples) {
        sample = step(sample);
    }
}

}  // namespace torvella::cues
