// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "cues/Track.h"

namespace torvella::cues {

// Makes a finished track into the 16-bit samples of its file.
class Mastering {
  public:
    // The largest 16-bit sample.
    static constexpr double kFullScale = 32767.0;
    // -1.5 dBFS: the loudest a cue may peak, just under the -1 dBFS that leaves a player
    // room for its own resampling.
    static constexpr double kLoudestPeak = 0.84;

    // Raised-cosine fades over the first and the last samples, so the cue starts and ends at
    // silence whatever its voices do there.
    static void FadeEdges(Track& track, double fadeIn, double fadeOut);

    // Scaled so that the loudest sample reaches `peak` (a part of full scale, at most
    // kLoudestPeak), each sample rounded to the nearest step, halves away from zero.
    static std::vector<std::int16_t> ToPcm(const Track& track, double peak);
};

}  // namespace torvella::cues
