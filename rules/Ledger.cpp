// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/Ledger.h"

#include <utility>

#include "rules/Checked.h"
#include "rules/NumberText.h"

namespace torvella {
namespace {
// Form_Load gives every resource this step, and a completed order adds it to that resource's
// income.
constexpr std::uint8_t kIncomeStep = 25;
}  // namespace

// By resource index, as Ledger::kNames.
const Ledger::Texts Ledger::kStartStocks = {"100", "200", "100", "50"};
const Ledger::Texts Ledger::kStartIncomes = {"50", "50", "50", "25"};

void Ledger::SetIncomesCreatedHook(std::function<void()> hook) {
    incomesCreated_ = std::move(hook);
}

std::string& Ledger::Stock(std::size_t resource) {
    return stocks_[Checked::Index(resource, kResources)];
}

const std::string& Ledger::Stock(std::size_t resource) const {
    return stocks_[Checked::Index(resource, kResources)];
}

std::string& Ledger::Income(std::size_t resource) {
    const std::size_t index = Checked::Index(resource, kResources);
    // Incomes are created on the first non-const access. The hook runs after incomes_ is filled,
    // so it can read them, and it runs only once because incomes_ stays set afterwards.
    if (!incomes_) {
        incomes_ = kStartIncomes;
        if (incomesCreated_) {
            incomesCreated_();
        }
    }
    return (*incomes_)[index];
}

const std::string& Ledger::Income(std::size_t resource) const {
    const std::size_t index = Checked::Index(resource, kResources);
    // Before the incomes exist, this returns the start income and leaves incomes_ empty.
    return incomes_ ? (*incomes_)[index] : kStartIncomes[index];
}

std::uint8_t Ledger::RessStep(std::size_t resource) const {
    return RessStep_[Checked::Index(resource, kResources)];
}

void Ledger::Form_Load() {
    // loopIndex_ is a member that LoopIndex exposes, so it stays one past kLastResource after the
    // loop.
    for (loopIndex_ = 0; loopIndex_ <= kLastResource; Checked::Increment(loopIndex_)) {
        RessStep_[Checked::Index(loopIndex_, kResources)] = kIncomeStep;
    }
}

void Ledger::MinRess_Timer() {
    for (loopIndex_ = 0; loopIndex_ <= kLastResource; Checked::Increment(loopIndex_)) {
        const double stock = NumberText::Read(Stock(loopIndex_));
        const double income = NumberText::Read(Income(loopIndex_));
        // Each figure is read, added and written back as text, e.g. stock "100" plus income "50"
        // gives "150".
        Stock(loopIndex_) = NumberText::Write(Checked::Finite(stock + income));
    }
}

}  // namespace torvella
