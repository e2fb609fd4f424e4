// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "assets/GameSounds.h"

namespace torvella::cues {

// The recipe of every sound of the game's list: bubbles, soft bells, a low hum and the sea,
// all made from sines and seeded noise, so each comes out the same to the byte on every run.
class Cues {
  public:
    // The WAV file of one sound of the list. Throws std::invalid_argument for a sound that has
    // no recipe here, so a sound added to the list alone stops the build.
    static std::vector<std::uint8_t> WaveOf(const GameSound& sound);
};

}  // namespace torvella::cues
