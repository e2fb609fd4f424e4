// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cues/Track.h"

namespace torvella::cues {

// A low, warm tone that swells up and away again: the deep water under a grander cue.
struct Hum {
    double frequency = 0.0;
    double length = 0.0;
    double gain = 1.0;

    void AddTo(Track& track, double atSeconds) const;
};

}  // namespace torvella::cues
