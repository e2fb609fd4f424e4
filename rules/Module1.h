// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rules/GameEvents.h"
#include "rules/Ledger.h"

namespace torvella {

// The one cost panel of the game and the purchase protocol around it: a price is put on
// display with ShowCost, which judges it against the stocks into CostOk; a purchase tests
// CostOk and then pays the price on display with PayCost.
class Module1 {
  public:
    using Colour = std::uint32_t;  // &H00BBGGRR
    static constexpr Colour kCovered = 0x00FFFFFF;
    static constexpr Colour kShort = 0x000000FF;
    static constexpr std::int16_t kTrue = -1;
    static constexpr std::int16_t kFalse = 0;

    // events: where each payment is told.
    Module1(Ledger& ledger, GameEvents& events) : ledger_(ledger), events_(events) {}

    void ShowCost(std::int16_t a, std::int16_t b, std::int16_t c, std::int16_t d);
    void PayCost();

    std::int16_t CostOk = kFalse;
    std::array<std::string, Ledger::kResources> EtiCost = {"1000", "2000", "1000", "500"};
    std::array<Colour, Ledger::kResources> EtiCostColour = {kCovered, kCovered, kCovered, kCovered};
    bool FCostVisible = false;

  private:
    Ledger& ledger_;
    GameEvents& events_;
};

}  // namespace torvella
