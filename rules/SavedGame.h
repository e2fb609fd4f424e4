// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/EconomyHistory.h"
#include "rules/Ledger.h"
#include "rules/SavedGameFault.h"

namespace torvella {

// Everything that puts a player back where they left: the economy as its texts, the
// buildings still to order, the jobs under way with their fills, the time to the next
// income tick, the screen, the game's time as the player left it: its speed and whether it
// stood still, and the economy's history. The cost panel and the selections are left out: a
// game taken up again starts with none, as a new one does. A default-made game is a fresh
// one, its history that of a new game with nothing in it yet.
class SavedGame {
  public:
    // Raised whenever the meaning of a field changes; a reader refuses a higher one.
    static constexpr int kFormatVersion = 3;
    static constexpr std::int32_t kIncomeIntervalMs = Ledger::kIncomeTickMs;

    enum class Screen { Overview, Construction, Ressource };

    struct ConstructionJob {
        std::int32_t Kind = 0;
        float Fill = 0.0F;
        friend bool operator==(const ConstructionJob&, const ConstructionJob&) = default;
    };
    struct ClownFishOrder {
        std::uint8_t Resource = 0;
        float Fill = 0.0F;
        friend bool operator==(const ClownFishOrder&, const ClownFishOrder&) = default;
    };

    Ledger::Texts Stocks = Ledger::kStartStocks;
    Ledger::Texts Incomes = Ledger::kStartIncomes;
    std::vector<std::int32_t> Buildings = {1, 2, 5, 3};
    std::optional<ConstructionJob> Construction;
    std::optional<ClownFishOrder> Order;
    std::int32_t MsToIncome = kIncomeIntervalMs;
    Screen Showing = Screen::Overview;
    bool Paused = false;
    // One of GameClock::kRates.
    std::int32_t Speed = 1;
    // From NEW GAME on, or from where a game kept before there were histories was taken up.
    EconomyHistory History;

    // The first value that play cannot have produced, in words with their values; nothing
    // when every value is one the rules can take back.
    std::optional<SavedGameFault> Fault() const;

    // Whether a payment, a completion, an income tick, a pause, a resume or a new speed lies
    // between the two: fills, the time to the tick and the screen change all the time, these
    // only at such moments.
    bool SameHoldings(const SavedGame& other) const;

    friend bool operator==(const SavedGame&, const SavedGame&) = default;

  private:
    std::optional<SavedGameFault> FiguresFault() const;
    std::optional<SavedGameFault> BuildingsFault() const;
    std::optional<SavedGameFault> JobsFault() const;
    std::optional<SavedGameFault> BuiltFault() const;
};

}  // namespace torvella
