// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cues/Glide.h"

#include <cmath>
#include <numbers>

#include "cues/Envelope.h"

namespace torvella::cues {

namespace {

constexpr double kGlideAttack = 0.01;
// Of the whole length, the time in which the tone fades to 1/e.
constexpr double kGlideFading = 0.8;

}  // namespace

double Glide::FrequencyAt(double t) const {
    const double along = Envelope::Rise(t - hold, slide);
    return from * std::pow(to / from, along);
}

void Glide::AddTo(Track& track, double atSeconds) const {
    const std::size_t start = Track::IndexAt(atSeconds);
    const std::size_t count = Track::IndexAt(length);
    // The frequency changes under way, so the phase is summed sample by sample.
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = Track::SecondsAt(i);
        const double tone =
            std::sin(phase) + 0.2 * std::sin(2.0 * phase) + 0.05 * std::sin(3.0 * phase);
        const double loudness = Envelope::Rise(t, kGlideAttack) *
                                Envelope::Decay(t, kGlideFading * length) *
                                Envelope::Rise(length - t, kGlideAttack);
        track.Add(start + i, gain * loudness * tone);
        phase += 2.0 * std::numbers::pi * FrequencyAt(t) / Track::kSampleRate;
    }
}

}  // namespace torvella::cues
