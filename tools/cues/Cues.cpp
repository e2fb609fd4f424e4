// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cues/Cues.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cues/Ambience.h"
#include "cues/Bell.h"
#include "cues/Bubble.h"
#include "cues/Glide.h"
#include "cues/Hum.h"
#include "cues/Mastering.h"
#include "cues/Track.h"
#include "cues/WaveFile.h"
#include "random/Random.h"

namespace torvella::cues {

namespace {

// Short enough to leave a voice's attack its own, long enough that the first sample is silent.
constexpr double kCueFadeIn = 0.002;
constexpr double kCueFadeOut = 0.02;

// Notes by their frequencies in hertz.
constexpr double kC2 = 65.41;
constexpr double kD2 = 73.42;
constexpr double kC4 = 261.63;
constexpr double kD4 = 293.66;
constexpr double kF4 = 349.23;
constexpr double kG4 = 392.00;
constexpr double kA4 = 440.00;
constexpr double kC5 = 523.25;
constexpr double kD5 = 587.33;
constexpr double kE5 = 659.26;
constexpr double kF5 = 698.46;
constexpr double kFSharp5 = 739.99;
constexpr double kG5 = 783.99;
constexpr double kA5 = 880.00;
constexpr double kC6 = 1046.50;
constexpr double kD6 = 1174.66;
constexpr double kE6 = 1318.51;
constexpr double kG6 = 1567.98;

Track press() {
    Track track = Track::Lasting(0.16);
    Bubble{.frequency = 520.0, .rise = 9.0, .decay = 0.022, .gain = 1.0}.AddTo(track, 0.002);
    return track;
}

// Two coins meeting under water: a bell and a higher one, a small bubble between them.
Track payment() {
    Track track = Track::Lasting(0.62);
    Bell{.frequency = kC6, .decay = 0.08, .gain = 1.0, .brightness = 0.8}.AddTo(track, 0.0);
    Bubble{.frequency = 900.0, .rise = 3.0, .decay = 0.015, .gain = 0.3}.AddTo(track, 0.05);
    Bell{.frequency = kE6, .decay = 0.08, .gain = 0.9, .brightness = 0.8}.AddTo(track, 0.11);
    return track;
}

// Something set down on the sea floor, a dull knock, and the bubbles it stirs up.
Track constructionBegun() {
    Track track = Track::Lasting(0.55);
    Bubble{.frequency = 150.0, .rise = -1.2, .decay = 0.05, .gain = 1.0}.AddTo(track, 0.0);
    Bell{.frequency = 220.0, .decay = 0.07, .gain = 0.5, .brightness = 0.4}.AddTo(track, 0.0);
    Bubble{.frequency = 420.0, .rise = 6.0, .decay = 0.02, .gain = 0.5}.AddTo(track, 0.09);
    Bubble{.frequency = 560.0, .rise = 6.0, .decay = 0.018, .gain = 0.45}.AddTo(track, 0.16);
    Bubble{.frequency = 700.0, .rise = 6.0, .decay = 0.016, .gain = 0.4}.AddTo(track, 0.22);
    return track;
}

// A building's completion: its chord's notes struck one after the other, rising, on bells that
// ring the longer, over a hum the deeper and with bubbles the more, the grander the building.
struct BuiltChord {
    std::vector<double> notes;
    double spacing = 0.0;
    double decay = 0.0;
    // None for no hum.
    double hum = 0.0;
    int bubbles = 0;
};

Track built(const BuiltChord& chord) {
    const double lastNote = static_cast<double>(chord.notes.size() - 1) * chord.spacing;
    const double ringing = lastNote + Bell{.decay = chord.decay}.Length();
    Track track = Track::Lasting(ringing + kCueFadeOut);
    if (chord.hum > 0.0) {
        Hum{.frequency = chord.hum, .length = ringing, .gain = 0.4}.AddTo(track, 0.0);
    }
    for (std::size_t i = 0; i < chord.notes.size(); ++i) {
        Bell{.frequency = chord.notes[i], .decay = chord.decay, .gain = 0.8, .brightness = 0.7}
            .AddTo(track, static_cast<double>(i) * chord.spacing);
    }
    for (int i = 0; i < chord.bubbles; ++i) {
        const double rank = static_cast<double>(i);
        Bubble{.frequency = 700.0 + 180.0 * rank, .rise = 5.0, .decay = 0.018, .gain = 0.35}.AddTo(
            track, lastNote + 0.04 + 0.05 * rank);
    }
    return track;
}

// In the order the game sells the kinds: 1, 2, 5, then the wonder, 3.
Track builtKind1() {
    return built({.notes = {kG4, kC5, kE5}, .spacing = 0.045, .decay = 0.065});
}

Track builtKind2() {
    return built({.notes = {kF4, kA4, kC5, kF5}, .spacing = 0.05, .decay = 0.075, .bubbles = 1});
}

Track builtKind5() {
    return built({.notes = {kD4, kA4, kD5, kFSharp5, kA5},
                  .spacing = 0.055,
                  .decay = 0.085,
                  .hum = kD2,
                  .bubbles = 2});
}

Track builtWonderKind3() {
    return built({.notes = {kC4, kG4, kC5, kE5, kG5, kC6, kE6},
                  .spacing = 0.06,
                  .decay = 0.1,
                  .hum = kC2,
                  .bubbles = 3});
}

// A clown fish's bubbles rising up a bright scale, and a small bell at the top.
Track orderCompleted() {
    Track track = Track::Lasting(0.62);
    const std::array<double, 6> scale{kD5, kE5, kG5, kA5, kC6, kD6};
    for (std::size_t i = 0; i < scale.size(); ++i) {
        Bubble{.frequency = scale[i], .rise = 5.0, .decay = 0.02, .gain = 0.8}.AddTo(
            track, 0.05 * static_cast<double>(i));
    }
    Bell{.frequency = kG6, .decay = 0.05, .gain = 0.5, .brightness = 0.5}.AddTo(track, 0.3);
    return track;
}

// Deep and short, so that it passes unnoticed after the first few.
Track incomeTick() {
    Track track = Track::Lasting(0.1);
    Bubble{.frequency = 240.0, .rise = 4.0, .decay = 0.014, .gain = 1.0}.AddTo(track, 0.002);
    return track;
}

Glide pauseOrResume(double from, double to) {
    return {.from = from, .to = to, .hold = 0.09, .slide = 0.1, .length = 0.36, .gain = 1.0};
}

Track pause() {
    Track track = Track::Lasting(0.37);
    pauseOrResume(kE5, kA4).AddTo(track, 0.005);
    return track;
}

Track resume() {
    Track track = Track::Lasting(0.37);
    pauseOrResume(kA4, kE5).AddTo(track, 0.005);
    return track;
}

Track ambience() {
    Random random = Random::ForName(GameSounds::kAmbience.fileName);
    return Ambience::Make(random);
}

struct CueRecipe {
    const char* fileName;
    Track (*make)();
    // The loudest sample, as a part of full scale: the cues that come often or last long are
    // the quieter.
    double peak;
};

const std::array<CueRecipe, 12> kCueRecipes{{
    {GameSounds::kPress.fileName, press, 0.6},
    {GameSounds::kPayment.fileName, payment, 0.7},
    {GameSounds::kConstructionBegun.fileName, constructionBegun, 0.75},
    {GameSounds::Built(1)->fileName, builtKind1, 0.78},
    {GameSounds::Built(2)->fileName, builtKind2, 0.8},
    {GameSounds::Built(5)->fileName, builtKind5, 0.82},
    {GameSounds::Built(3)->fileName, builtWonderKind3, Mastering::kLoudestPeak},
    {GameSounds::kOrderCompleted.fileName, orderCompleted, 0.8},
    {GameSounds::kIncomeTick.fileName, incomeTick, 0.25},
    {GameSounds::kPause.fileName, pause, 0.6},
    {GameSounds::kResume.fileName, resume, 0.6},
    {GameSounds::kAmbience.fileName, ambience, 0.5},
}};

}  // namespace

std::vector<std::uint8_t> Cues::WaveOf(const GameSound& sound) {
    const auto recipe =
        std::find_if(kCueRecipes.begin(), kCueRecipes.end(), [&sound](const CueRecipe& candidate) {
            return std::string_view(candidate.fileName) == sound.fileName;
        });
    if (recipe == kCueRecipes.end()) {
        throw std::invalid_argument(std::string("no recipe for the sound ") + sound.fileName);
    }
    Track track = recipe->make();
    // A loop's ends meet each other, and a fade would dip there at every turn.
    if (!track.Loops()) {
        Mastering::FadeEdges(track, kCueFadeIn, kCueFadeOut);
    }
    return WaveFile::Encode(Mastering::ToPcm(track, recipe->peak));
}

}  // namespace torvella::cues
