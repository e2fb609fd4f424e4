// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cues/Track.h"

namespace torvella::cues {

// A bubble's note: a sine that starts at once, rises in pitch as the bubble nears the surface
// and dies away quickly. With a falling pitch it is the dull knock of something set down
// under water.
struct Bubble {
    double frequency = 0.0;
    // The pitch's change per second, as a part of its start: 1 doubles it in a second.
    // Below -1 / (6 x decay) the pitch would fall through zero before the note ends.
    double rise = 0.0;
    double decay = 0.0;
    double gain = 1.0;

    // Ends on its own after six decay times, tapered to silence.
    double Length() const;
    void AddTo(Track& track, double atSeconds) const;
};

}  // namespace torvella::cues
