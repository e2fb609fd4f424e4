// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cues/Track.h"

namespace torvella::cues {

// A small soft bell struck once: the fundamental and two inharmonic partials, as of a struck
// bar, the upper ones weaker and dying sooner, so the note sounds round rather than harsh.
struct Bell {
    double frequency = 0.0;
    // Of the fundamental; the partials' are shorter.
    double decay = 0.0;
    double gain = 1.0;
    // How much of the upper partials sounds: 0 a plain sine, 1 a bell.
    double brightness = 1.0;

    // Ends on its own after six decay times, tapered to silence.
    double Length() const;
    void AddTo(Track& track, double atSeconds) const;
};

}  // namespace torvella::cues
