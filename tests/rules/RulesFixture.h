// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "rules/ConstructionCenter.h"
#include "rules/ResourceCenter.h"
#include "tests/rules/JobRun.h"
#include "tests/rules/RulesGame.h"

namespace torvella {

// The handlers of a game of the rules, called in the order the windows raise them.
class RulesFixture : public ::testing::Test, public RulesGame {
  protected:
    // Reads the four stock texts in resource order, index 0 first.
    std::array<std::string, 4> Stocks() const {
        return {ledger.Stock(0), ledger.Stock(1), ledger.Stock(2), ledger.Stock(3)};
    }
    std::array<std::string, 4> Incomes() {
        return {ledger.Income(0), ledger.Income(1), ledger.Income(2), ledger.Income(3)};
    }
    // Writes stocks straight into the ledger, bypassing the income timer.
    void SetStocks(const std::array<std::string, 4>& stocks) {
        for (std::size_t i = 0; i < stocks.size(); ++i) {
            ledger.Stock(i) = stocks[i];
        }
    }
    // Each call is one tick of the ledger's income timer, adding every income to its stock.
    void IncomeTicks(int count) {
        for (int i = 0; i < count; ++i) {
            ledger.MinRess_Timer();
        }
    }
    // Sets the list line first and then raises the click handler, in the order a click on that
    // line would.
    void Select(std::int16_t line) {
        construction.ListBuild.ListIndex = line;
        construction.ListBuild_Click();
    }
    // Fires the construction timer until MinBuild stops and returns the JobRun tally.
    JobRun BuildTicksUntilDone() {
        return JobRun::ToCompletion(construction, &ConstructionCenter::MinBuild_Timer,
                                    construction.MinBuild);
    }
    // Fires the order timer until MinAnemon stops. afterTick runs after each tick and is empty by
    // default.
    JobRun OrderTicksUntilDone(const std::function<void(int tick)>& afterTick = {}) {
        return JobRun::ToCompletion(resource, &ResourceCenter::MinAnemon_Timer, resource.MinAnemon,
                                    afterTick);
    }
};

}  // namespace torvella
