// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/Module1.h"

#include "rules/Checked.h"
#include "rules/NumberText.h"

namespace torvella {

void Module1::ShowCost(std::int16_t a, std::int16_t b, std::int16_t c, std::int16_t d) {
    const std::array<std::int16_t, Ledger::kResources> price = {a, b, c, d};
    // A price of all zeros hides the panel.
    FCostVisible = a != 0 || b != 0 || c != 0 || d != 0;
    for (std::size_t i = 0; i < Ledger::kResources; ++i) {
        EtiCost[i] = NumberText::Write(price[i]);
    }
    CostOk = kTrue;
    // Stocks are judged against the texts just written. CostOk stays kTrue only if every part is
    // covered, e.g. a SEASHELL stock of 50 against a part of 60 colours that part kShort and gives
    // kFalse.
    for (std::uint8_t i = 0; i < Ledger::kResources; Checked::Increment(i)) {
        const double stock = NumberText::Read(ledger_.Stock(i));
        const double part = NumberText::Read(EtiCost[i]);
        if (stock < part) {
            EtiCostColour[i] = kShort;
            CostOk = kFalse;
        } else {
            EtiCostColour[i] = kCovered;
        }
    }
}

void Module1::PayCost() {
    GameEvent::Paid paid;
    for (std::int16_t i = 0; i <= Ledger::kLastResource; ++i) {
        const auto resource = static_cast<std::size_t>(i);
        const double part = NumberText::Read(EtiCost[resource]);
        const double stock = NumberText::Read(ledger_.Stock(resource));
        // No check is made here; the purchase is expected to have tested CostOk before calling.
        ledger_.Stock(resource) = NumberText::Write(Checked::Finite(stock - part));
        // The panel's figures are the price that ShowCost put there, each an Integer.
        paid.price[resource] = static_cast<std::int16_t>(part);
    }
    // After this the panel holds "0" everywhere, so a second PayCost would pay nothing.
    ShowCost(0, 0, 0, 0);
    // Posted after the stocks are updated, so listeners see the new figures.
    events_.Post(paid);
}

}  // namespace torvella
