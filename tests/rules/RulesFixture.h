// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "rules/ConstructionCenter.h"
#include "rules/Ledger.h"
#include "rules/MessageBox.h"
#include "rules/Module1.h"
#include "rules/Picture.h"
#include "rules/ResourceCenter.h"
#include "tests/rules/JobRun.h"

namespace torvella {

class RecordingMessageBox : public MessageBox {
  public:
    void Show(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// A game as the windows wire it: the bar's ledger already loaded, the cost panel, and both
// centers with distinct stored pictures.
class RulesFixture : public ::testing::Test {
  protected:
    static constexpr std::array<Picture, 7> kBuildingPictures = {
        Picture(11), Picture(12), Picture(13), Picture(14), Picture(15), Picture(16), Picture(17)};
    static constexpr std::array<Picture, 4> kResourcePictures = {Picture(21), Picture(22),
                                                                 Picture(23), Picture(24)};

    RulesFixture() { ledger.Form_Load(); }

    std::array<std::string, 4> Stocks() const {
        return {ledger.Stock(0), ledger.Stock(1), ledger.Stock(2), ledger.Stock(3)};
    }
    std::array<std::string, 4> Incomes() {
        return {ledger.Income(0), ledger.Income(1), ledger.Income(2), ledger.Income(3)};
    }
    void SetStocks(const std::array<std::string, 4>& stocks) {
        for (std::size_t i = 0; i < stocks.size(); ++i) {
            ledger.Stock(i) = stocks[i];
        }
    }
    void IncomeTicks(int count) {
        for (int i = 0; i < count; ++i) {
            ledger.MinRess_Timer();
        }
    }
    void Select(std::int16_t line) {
        construction.ListBuild.ListIndex = line;
        construction.ListBuild_Click();
    }
    JobRun BuildTicksUntilDone() {
        return JobRun::ToCompletion(construction, &ConstructionCenter::MinBuild_Timer,
                                    &ConstructionCenter::MinBuildEnabled);
    }
    JobRun OrderTicksUntilDone(const std::function<void(int tick)>& afterTick = {}) {
        return JobRun::ToCompletion(resource, &ResourceCenter::MinAnemon_Timer,
                                    &ResourceCenter::MinAnemonEnabled, afterTick);
    }

    Ledger ledger;
    Module1 module1{ledger};
    RecordingMessageBox messageBox;
    ConstructionCenter construction{module1, kBuildingPictures};
    ResourceCenter resource{ledger, module1, messageBox, kResourcePictures};
};

}  // namespace torvella
