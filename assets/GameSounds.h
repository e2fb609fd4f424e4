// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>

namespace torvella {

// One sound of the list below: its file, as the cue synthesizer writes it, and where the game
// finds it in the resource.
struct GameSound {
    const char* fileName;
    const char* resourcePath;
};

// The sound that tells a building of one catalogue kind is finished.
struct GameSoundOfKind {
    int kind;
    GameSound sound;
};

// The one list of the game's sounds: the cue synthesizer (tools/cues) makes one file for each,
// the build compiles them in under :/sounds/ and the tests check the resource against it;
// cmake/GameSounds.cmake reads the files' names out of this header, so an entry stays written as
// {"<name>.wav", ":/sounds/<name>.wav"}, the name in small letters, digits and dashes.
class GameSounds {
  public:
    // A press on a control that acts.
    static constexpr GameSound kPress{"press.wav", ":/sounds/press.wav"};
    static constexpr GameSound kPayment{"payment.wav", ":/sounds/payment.wav"};
    static constexpr GameSound kConstructionBegun{"construction-begun.wav",
                                                  ":/sounds/construction-begun.wav"};
    // By the kinds the game sells, in the order it sells them; each grander than the one
    // before, the wonder (kind 3) the grandest.
    static constexpr std::array<GameSoundOfKind, 4> kBuilt{{
        {1, {"built-1.wav", ":/sounds/built-1.wav"}},
        {2, {"built-2.wav", ":/sounds/built-2.wav"}},
        {5, {"built-5.wav", ":/sounds/built-5.wav"}},
        {3, {"built-3.wav", ":/sounds/built-3.wav"}},
    }};
    // A clown fish's order completed.
    static constexpr GameSound kOrderCompleted{"order-completed.wav",
                                               ":/sounds/order-completed.wav"};
    // Each income; faint, for it comes often.
    static constexpr GameSound kIncomeTick{"income-tick.wav", ":/sounds/income-tick.wav"};
    static constexpr GameSound kPause{"pause.wav", ":/sounds/pause.wav"};
    static constexpr GameSound kResume{"resume.wav", ":/sounds/resume.wav"};
    // The sea, about a minute long, made to be looped: its last sample runs on into its first.
    static constexpr GameSound kAmbience{"ambience.wav", ":/sounds/ambience.wav"};

    // The completion of a building of this kind; none for a kind the game does not sell.
    static constexpr const GameSound* Built(int kind) {
        const auto found =
            std::find_if(kBuilt.begin(), kBuilt.end(),
                         [kind](const GameSoundOfKind& of) { return of.kind == kind; });
        return found == kBuilt.end() ? nullptr : &found->sound;
    }

    // Every sound above, once.
    static constexpr auto Sounds() {
        std::array<GameSound, 8 + kBuilt.size()> all{kPress, kPayment, kConstructionBegun};
        auto next = std::transform(kBuilt.begin(), kBuilt.end(), all.begin() + 3,
                                   [](const GameSoundOfKind& of) { return of.sound; });
        for (const GameSound& sound : {kOrderCompleted, kIncomeTick, kPause, kResume, kAmbience}) {
            *next++ = sound;
        }
        return all;
    }
};

}  // namespace torvella
