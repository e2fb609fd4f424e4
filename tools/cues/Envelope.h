// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace torvella::cues {

// The shapes a voice's loudness follows over time, each a factor from 0 to 1.
class Envelope {
  public:
    // A raised cosine from 0 at t = 0 to 1 at t = duration, flat after: no step, and no kink,
    // at either end, so a sound that starts or stops with it does not click.
    static double Rise(double t, double duration);
    // Down to 1/e after `time` seconds: how a struck bell or a bubble dies away.
    static double Decay(double t, double time);
    // Up from 0 and back to 0 over `length`, smoothly at both ends and loudest in the middle.
    static double Swell(double t, double length);
};

}  // namespace torvella::cues
