// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <vector>

namespace torvella::cues {

// Mono samples at the cues' rate, nominally within [-1, 1] until mastered; voices add into it.
// A looping track is a circle: what a voice plays past its end comes round to its start, so a
// bubble near the loop point rings on across it instead of being cut.
class Track {
  public:
    static constexpr int kSampleRate = 48000;

    static Track Lasting(double seconds);
    static Track Looping(double seconds);

    // The sample nearest to a time, rounded rather than truncated so that a time written in
    // seconds lands on the same sample whatever the rounding of its product.
    static std::size_t IndexAt(double seconds);
    static double SecondsAt(std::size_t index);

    std::size_t Size() const { return samples_.size(); }
    bool Loops() const { return loops_; }
    // Past the end, a looping track comes round to its start and any other lets the value go.
    void Add(std::size_t index, double value);
    std::vector<double>& Samples() { return samples_; }
    const std::vector<double>& Samples() const { return samples_; }

  private:
    Track(std::size_t size, bool loops);

    std::vector<double> samples_;
    bool loops_;
};

}  // namespace torvella::cues
