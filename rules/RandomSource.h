// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace torvella {

// Where the title's drawing takes its random numbers from.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // Starts a new sequence, seeded from the clock in the game.
    virtual void Randomize() = 0;
    // A number in [0, 1).
    virtual float Rnd() = 0;

  protected:
    RandomSource() = default;
    RandomSource(const RandomSource&) = default;
    RandomSource& operator=(const RandomSource&) = default;
};

}  // namespace torvella
