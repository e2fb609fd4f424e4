// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "rules/Ledger.h"
#include "tests/rules/RulesGame.h"

namespace torvella {

// A new game played for many hours of game time as a steady player plays it: every
// kTicksBetweenOrders incomes a clown fish for the next resource in turn and the first
// building of the list while any is left, the incomes coming in between. The game's
// listeners hear every event, as in the program.
class LongGame {
  public:
    static constexpr std::int64_t kTicksBetweenOrders = 40;
    static constexpr std::int64_t kHourMs = 3600000;

    static void Play(RulesGame& game, std::int64_t hours) {
        game.Start(false);
        const std::int64_t ticks = hours * kHourMs / kIncomeTick;
        for (std::int64_t tick = 0; tick < ticks; ++tick) {
            if (tick % kTicksBetweenOrders == 0) {
                Order(game, static_cast<std::size_t>(tick / kTicksBetweenOrders));
            }
            game.Play(kIncomeTick);
        }
    }

  private:
    static void Order(RulesGame& game, std::size_t turn) {
        ConstructionCenter& construction = game.construction;
        if (construction.ListBuild.Enabled && !construction.ListBuild.Lines.empty()) {
            construction.ListBuild.ListIndex = 0;
            construction.ListBuild_Click();
            construction.EtiBuild_Click();
        }
        if (game.resource.ImgAnemonEnabled) {
            game.resource.Label1_Click(static_cast<std::int16_t>(turn % Ledger::kResources));
            game.resource.ImgAnemon_Click();
        }
        game.world.Events().Deliver();
    }
};

}  // namespace torvella
