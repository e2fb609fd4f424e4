// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cues/Bubble.h"

#include <cmath>
#include <numbers>

#include "cues/Envelope.h"

namespace torvella::cues {

namespace {

// Short enough to sound as a pluck, long enough not to click.
constexpr double kBubbleAttack = 0.0015;

}  // namespace

double Bubble::Length() const {
    return 6.0 * decay;
}

void Bubble::AddTo(Track& track, double atSeconds) const {
    const double length = Length();
    const std::size_t start = Track::IndexAt(atSeconds);
    const std::size_t count = Track::IndexAt(length);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = Track::SecondsAt(i);
        // The phase is the integral of the rising frequency f (1 + rise t).
        const double phase = 2.0 * std::numbers::pi * frequency * (t + 0.5 * rise * t * t);
        const double loudness = Envelope::Rise(t, kBubbleAttack) * Envelope::Decay(t, decay) *
                                Envelope::Rise(length - t, decay);
        track.Add(start + i, gain * loudness * std::sin(phase));
    }
}

}  // namespace torvella::cues
