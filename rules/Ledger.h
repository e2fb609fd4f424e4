// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "rules/ForTranslation.h"

namespace torvella {

// The economy: four stocks and four incomes held as the texts that the bar and the
// resource center show, the income steps, and the bar's load and income tick (MinRess).
// Resource index: 0 SEA WEED, 1 GLASS FISH, 2 CORAL, 3 SEASHELL.
class Ledger {
  public:
    static constexpr std::size_t kResources = 4;
    static constexpr std::uint8_t kLastResource = kResources - 1;
    static constexpr std::array<const char*, kResources> kNames = {
        ForTranslation("Resources", "SEA WEED"), ForTranslation("Resources", "GLASS FISH"),
        ForTranslation("Resources", "CORAL"), ForTranslation("Resources", "SEASHELL")};
    static constexpr int kIncomeTickMs = 30000;
    using Texts = std::array<std::string, kResources>;

    static const Texts kStartStocks;
    static const Texts kStartIncomes;

    // Runs once, right after the incomes come into being: the windows load the resource
    // center, hidden, whose labels show them.
    void SetIncomesCreatedHook(std::function<void()> hook);

    std::string& Stock(std::size_t resource);
    const std::string& Stock(std::size_t resource) const;
    std::string& Income(std::size_t resource);
    // Reading never brings the incomes into being: before they exist it gives their start.
    const std::string& Income(std::size_t resource) const;
    bool IncomesExist() const { return incomes_.has_value(); }

    std::uint8_t RessStep(std::size_t resource) const;
    std::uint8_t LoopIndex() const { return loopIndex_; }

    // The bar's load: every income step becomes 25.
    void Form_Load();
    // The bar's income tick: each stock grows by its income.
    void MinRess_Timer();

  private:
    Texts stocks_ = kStartStocks;
    std::optional<Texts> incomes_;
    std::array<std::uint8_t, kResources> RessStep_{};
    std::uint8_t loopIndex_ = 0;
    std::function<void()> incomesCreated_;
};

}  // namespace torvella
