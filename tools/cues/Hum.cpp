// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cues/Hum.h"

#include <cmath>
#include <numbers>

#include "cues/Envelope.h"

namespace torvella::cues {

void Hum::AddTo(Track& track, double atSeconds) const {
    const std::size_t start = Track::IndexAt(atSeconds);
    const std::size_t count = Track::IndexAt(length);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = Track::SecondsAt(i);
        const double angle = 2.0 * std::numbers::pi * frequency * t;
        // A few weak harmonics carry a low note on small speakers that cannot play it.
        const double tone =
            std::sin(angle) + 0.35 * std::sin(2.0 * angle) + 0.12 * std::sin(3.0 * angle);
        track.Add(start + i, gain * Envelope::Swell(t, length) * tone);
    }
}

}  // namespace torvella::cues
