// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <array>
#include <functional>

#include "forms/Form.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "rules/GameWorld.h"

namespace torvella {

// The resource bar on the right: the four stocks, the cost panel and EXIT. Its load sets the
// income steps and starts the 30-second income tick.
class Bar : public forms::Form {
    Q_DECLARE_TR_FUNCTIONS(Bar)

  public:
    static constexpr QRect kClient{12825, 0, 2535, 11520};

    // exit: ends the game, as EXIT and every stock figure do.
    Bar(forms::Runtime& runtime, forms::Stage& stage, GameWorld& world, std::function<void()> exit);

    void Form_Load() override;
    void Bind() override;
    void EtiRess_Click(int Index);

    // The members of Label1, the bar's captions: the names beside the stocks, the names in
    // the cost panel, and the panel's heading.
    enum Label1Member : std::size_t {
        kSeaWeedName,
        kGlassFishName,
        kCoralName,
        kSeashellName,
        kSeaWeedCostName,
        kGlassFishCostName,
        kCoralCostName,
        kSeashellCostName,
        kCostHeading,
    };

    forms::Frame& FCost;
    std::array<forms::Label*, kCostHeading + 1> Label1{};
    std::array<forms::Label*, 4> EtiCost{};
    std::array<forms::Label*, 5> EtiRess{};

  private:
    void AddCostPanel();
    void AddStocks();
    // Keys and assistive technology: the stock figures, which also end the game, stay
    // mouse-only; every figure says what it means in words.
    void OpenToKeysAndWords();
    QString StockWords(std::size_t resource) const;
    QString PriceWords(std::size_t resource) const;

    GameWorld& world_;
    std::function<void()> exit_;
    Ledger& ledger_;
    Module1& module1_;
};

}  // namespace torvella
