// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cues/Envelope.h"

#include <cmath>
#include <numbers>

namespace torvella::cues {

double Envelope::Rise(double t, double duration) {
    // Any t at or before the start gives 0 and any t past the duration gives 1, so the cosine is
    // only ever taken within the rise.
    if (t <= 0.0) {
        return 0.0;
    }
    if (t >= duration) {
        return 1.0;
    }
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / duration);
}

double Envelope::Decay(double t, double time) {
    // There is no clamp: at t = time the factor is about 0.37, and at three times that it is about
    // 0.05.
    return std::exp(-t / time);
}

double Envelope::Swell(double t, double length) {
    if (t <= 0.0 || t >= length) {
        return 0.0;
    }
    // The squared sine equals 0.5 − 0.5 cos(2πt/length): Rise's curve run up and back within one
    // length.
    const double half = std::sin(std::numbers::pi * t / length);
    return half * half;
}

}  // namespace torvella::cues
