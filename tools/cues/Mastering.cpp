// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cues/Mastering.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "cues/Envelope.h"

namespace torvella::cues {

void Mastering::FadeEdges(Track& track, double fadeIn, double fadeOut) {
    std::vector<double>& samples = track.Samples();
    const std::size_t size = samples.size();
    for (std::size_t i = 0; i < size; ++i) {
        const double fromStart = Track::SecondsAt(i);
        // Counts from the last sample, so the last sample gets Rise(0) = 0 and falls silent, as
        // the first does.
        const double toEnd = Track::SecondsAt(size - 1 - i);
        samples[i] *= Envelope::Rise(fromStart, fadeIn) * Envelope::Rise(toEnd, fadeOut);
    }
}

std::vector<std::int16_t> Mastering::ToPcm(const Track& track, double peak) {
    // Rejects peaks outside (0, kLoudestPeak]; the message repeats that bound.
    if (peak <= 0.0 || peak > kLoudestPeak) {
        throw std::invalid_argument("a cue's peak must lie above 0 and at most 0.84 of full scale");
    }
    const std::vector<double>& samples = track.Samples();
    double loudest = 0.0;
    for (const double sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // An all-silent track gets a scale of 0 and stays at zero, with no division by zero. For
    // example, loudest 0.5 and peak 0.6 give a scale of 39320.4, so that sample becomes 19660.
    const double scale = loudest > 0.0 ? peak * kFullScale / loudest : 0.0;
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    for (const double sample : samples) {
        // Scaled samples lie within ±peak × 32767, at most ±27524.28, so the rounded value always
        // fits in 16 bits.
        pcm.push_back(static_cast<std::int16_t>(std::round(sample * scale)));
    }
    return pcm;
}

}  // namespace torvella::cues
