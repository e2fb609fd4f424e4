// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cues/Ambience.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "cues/Biquad.h"
#include "cues/Bubble.h"

namespace torvella::cues {

namespace {

// A sinusoid going through a whole number of cycles in the loop. Its phase is taken from the
// sample's place modulo the loop in whole numbers, so it is exact at every sample however long
// the loop: the last sample is followed, to the bit, by the first.
double loopSine(std::uint64_t cyclesPerLoop, std::size_t index, std::size_t loopSize,
                double phase) {
    const std::uint64_t turn = (cyclesPerLoop * index) % loopSize;
    return std::sin(
        2.0 * std::numbers::pi * static_cast<double>(turn) / static_cast<double>(loopSize) + phase);
}

// Scaled to a root mean square of 1, so that the parts' weights below say how loud each is.
void scaleToUnitPower(std::vector<double>& samples) {
    double power = 0.0;
    for (const double sample : samples) {
        power += sample * sample;
    }
    const double rms = std::sqrt(power / static_cast<double>(samples.size()));
    for (double& sample : samples) {
        sample /= rms;
    }
}

// White noise through the low-pass twice: a darker, steeper roll-off than one pass gives.
std::vector<double> ambienceNoise(Random& random, std::size_t size, double cutoff) {
    std::vector<double> noise(size);
    for (double& sample : noise) {
        sample = random.Between(-1.0, 1.0);
    }
    const Biquad lowPass = Biquad::LowPass(cutoff, std::numbers::sqrt2 / 2.0);
    lowPass.FilterLoop(noise);
    lowPass.FilterLoop(noise);
    scaleToUnitPower(noise);
    return noise;
}

// A slow swell, in cycles per loop, and its share of the loudness.
struct AmbienceSwell {
    std::uint64_t cycles;
    double depth;
};

// The loudness of a part over the loop: a base and swells that together never go below zero.
std::vector<double> ambienceSwells(Random& random, std::size_t size, double base,
                                   const std::vector<AmbienceSwell>& swells) {
    std::vector<double> phases;
    phases.reserve(swells.size());
    for (std::size_t i = 0; i < swells.size(); ++i) {
        phases.push_back(random.Between(0.0, 2.0 * std::numbers::pi));
    }
    std::vector<double> loudness(size, base);
    for (std::size_t n = 0; n < size; ++n) {
        for (std::size_t i = 0; i < swells.size(); ++i) {
            loudness[n] += swells[i].depth * loopSine(swells[i].cycles, n, size, phases[i]);
        }
    }
    return loudness;
}

// Around 55 Hz, with a partner a twentieth of a hertz above that beats slowly against it, and
// the octave: each a whole number of cycles in the minute.
void addAmbienceHum(Track& track) {
    struct HumPartial {
        std::uint64_t cycles;
        double weight;
    };
    constexpr std::array<HumPartial, 3> partials{{{3300, 0.14}, {3303, 0.1}, {6600, 0.05}}};
    std::vector<double>& samples = track.Samples();
    for (std::size_t n = 0; n < samples.size(); ++n) {
        for (const HumPartial& partial : partials) {
            samples[n] += partial.weight * loopSine(partial.cycles, n, samples.size(), 0.0);
        }
    }
}

void addAmbienceBubbles(Random& random, Track& track) {
    constexpr int kBubbles = 28;
    for (int i = 0; i < kBubbles; ++i) {
        const double at = random.Between(0.0, Ambience::kLoopSeconds);
        const Bubble bubble{.frequency = random.Between(260.0, 900.0),
                            .rise = random.Between(1.0, 4.0),
                            .decay = random.Between(0.012, 0.035),
                            .gain = random.Between(0.5, 1.4)};
        bubble.AddTo(track, at);
    }
}

// Turns the circle so that the loop starts where it passes closest to zero within its first
// second: a player that starts it without a fade-in does not click, and the loop stays as
// seamless as before.
void startNearZero(Track& track) {
    std::vector<double>& samples = track.Samples();
    const auto searched = samples.begin() + static_cast<std::ptrdiff_t>(Track::IndexAt(1.0));
    const auto quietest = std::min_element(
        samples.begin(), searched, [](double a, double b) { return std::abs(a) < std::abs(b); });
    std::rotate(samples.begin(), quietest, samples.end());
}

}  // namespace

Track Ambience::Make(Random& random) {
    Track track = Track::Looping(kLoopSeconds);
    const std::size_t size = track.Size();
    const std::vector<double> deep = ambienceNoise(random, size, 180.0);
    const std::vector<double> wash = ambienceNoise(random, size, 700.0);
    // The deep swells over 20 and 12 seconds, the wash like waves over 15 and 6.7.
    const std::vector<double> deepLoudness =
        ambienceSwells(random, size, 0.55, {{3, 0.3}, {5, 0.15}});
    const std::vector<double> washLoudness =
        ambienceSwells(random, size, 0.5, {{4, 0.35}, {9, 0.15}});
    std::vector<double>& samples = track.Samples();
    for (std::size_t n = 0; n < size; ++n) {
        samples[n] = deepLoudness[n] * deep[n] + 0.3 * washLoudness[n] * wash[n];
    }
    addAmbienceHum(track);
    addAmbienceBubbles(random, track);
    startNearZero(track);
    return track;
}

}  // namespace torvella::cues
