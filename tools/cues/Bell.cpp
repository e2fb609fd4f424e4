// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cues/Bell.h"

#include <array>
#include <cmath>
#include <numbers>

#include "cues/Envelope.h"

namespace torvella::cues {

namespace {

struct BellPartial {
    double ratio;
    double weight;
    // The fundamental's decay time divided by this partial's.
    double quickness;
};

// Above the fundamental, the next modes of a free bar: a glockenspiel's, softened.
constexpr std::array<BellPartial, 2> kBellUpperPartials{{
    {2.756, 0.3, 2.5},
    {5.404, 0.09, 5.0},
}};

// A mallet wrapped in felt.
constexpr double kBellAttack = 0.003;

}  // namespace

double Bell::Length() const {
    return 6.0 * decay;
}

void Bell::AddTo(Track& track, double atSeconds) const {
    const double length = Length();
    const std::size_t start = Track::IndexAt(atSeconds);
    const std::size_t count = Track::IndexAt(length);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = Track::SecondsAt(i);
        const double angle = 2.0 * std::numbers::pi * frequency * t;
        double upper = 0.0;
        for (const BellPartial& partial : kBellUpperPartials) {
            upper += partial.weight * Envelope::Decay(t, decay / partial.quickness) *
                     std::sin(partial.ratio * angle);
        }
        const double value = Envelope::Decay(t, decay) * std::sin(angle) + brightness * upper;
        const double loudness = Envelope::Rise(t, kBellAttack) * Envelope::Rise(length - t, decay);
        track.Add(start + i, gain * loudness * value);
    }
}

}  // namespace torvella::cues
