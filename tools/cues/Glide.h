// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cues/Track.h"

namespace torvella::cues {

// Two notes sung as one: a soft, slightly hollow tone that holds the first, slides to the second
// and holds it, fading as it goes.
struct Glide {
    double from = 0.0;
    double to = 0.0;
    // On the first note before the slide starts.
    double hold = 0.0;
    double slide = 0.0;
    // The whole, of which the second note takes what the first and the slide leave.
    double length = 0.0;
    double gain = 1.0;

    // The pitch at time t: the slide goes evenly in musical steps, easing in and out.
    double FrequencyAt(double t) const;
    void AddTo(Track& track, double atSeconds) const;
};

}  // namespace torvella::cues
