// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>

#include "monkey/MonkeyEvent.h"

namespace torvella {

// Draws the monkey's events by weight from one seed, so that a seed replays a run.
class EventGenerator {
  public:
    explicit EventGenerator(std::uint64_t seed) : random_(seed) {}

    // On the title window most events are NEW GAME or CONTINUE; during a game, anything.
    MonkeyEvent Next(bool onTitle);
    // Whether the next game starts on the file the one before saved, as a player who comes
    // back does, rather than on a machine that never saw the game.
    bool KeepsSavedGame();

  private:
    MonkeyEvent::Kind DrawKind(bool onTitle);
    void DrawTarget(MonkeyEvent& event);
    int Uniform(int low, int high);
    double Fraction();
    QPointF Point();

    std::mt19937_64 random_;
};

}  // namespace torvella
