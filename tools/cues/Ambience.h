// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cues/Track.h"
#include "random/Random.h"

namespace torvella::cues {

// The sea as a loop: a deep rumble and a lighter wash of filtered noise rising and falling in
// slow swells, a faint low hum and now and then a bubble. Every part repeats exactly with the
// loop, so its end runs on into its start without a seam: the noise is filtered round the
// circle, the swells and the hum go through whole numbers of cycles in it and a bubble that
// rings past the end goes on at the start.
class Ambience {
  public:
    static constexpr double kLoopSeconds = 60.0;

    static Track Make(Random& random);
};

}  // namespace torvella::cues
