// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

namespace torvella::cues {

// A second-order filter (the audio cookbook's low-pass), run over a loop as over a circle so
// that its output loops as seamlessly as its input.
class Biquad {
  public:
    static Biquad LowPass(double cutoff, double quality);

    // Filters the samples in place as if they repeated for ever: a first pass over the loop
    // brings the filter into the state it has when the loop comes round again, and only the
    // second pass is kept. Run once from silence, the start would sound the filter's settling
    // and the end would not join it.
    void FilterLoop(std::vector<double>& samples) const;

  private:
    Biquad(double b0, double b1, double b2, double a1, double a2);

    double b0_;
    double b1_;
    double b2_;
    double a1_;
    double a2_;
};

}  // namespace torvella::cues
