// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cues/Track.h"

#include <cmath>

namespace torvella::cues {

// Samples start at zero, because voices only ever add into them.
Track::Track(std::size_t size, bool loops) : samples_(size, 0.0), loops_(loops) {}

Track Track::Lasting(double seconds) {
    return {IndexAt(seconds), false};
}

Track Track::Looping(double seconds) {
    return {IndexAt(seconds), true};
}

std::size_t Track::IndexAt(double seconds) {
    // Rounds to the nearest sample: 0.16 s gives 7680 samples, and 0.0015 s gives 72.
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

double Track::SecondsAt(std::size_t index) {
    return static_cast<double>(index) / kSampleRate;
}

void Track::Add(std::size_t index, double value) {
    // Only a looping, non-empty track wraps, since a modulo by zero size is undefined. On a
    // 100-sample loop, index 110 lands on 10.
    if (loops_ && !samples_.empty()) {
        index %= samples_.size();
    }
    // On a track that does not loop, anything past the end is dropped.
    if (index < samples_.size()) {
        samples_[index] += value;
    }
}

}  // namespace torvella::cues
