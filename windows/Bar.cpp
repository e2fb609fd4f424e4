// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Bar.h"

#include <QString>
#include <utility>

#include "windows/GameColours.h"
#include "windows/GameFonts.h"
#include "windows/RulesWords.h"

namespace torvella {

Bar::Bar(forms::Runtime& runtime, forms::Stage& stage, GameWorld& world, std::function<void()> exit)
    : Form(runtime, stage, kClient, GameColours::kDarkBlue),
      FCost(Add<forms::Frame>(*this, QRect(120, 4080, 2295, 6615), GameColours::kDarkBlue, false)),
      world_(world),
      exit_(std::move(exit)),
      ledger_(world.GetLedger()),
      module1_(world.GetModule1()) {
    // OpenToKeysAndWords comes last because it reads the label pointers that the two Add calls
    // fill in.
    AddCostPanel();
    AddStocks();
    OpenToKeysAndWords();
}

void Bar::OpenToKeysAndWords() {
    // EXIT, EtiRess[4], falls outside this loop; EtiCost holds four labels, so Ledger::kResources
    // must not exceed four.
    for (std::size_t i = 0; i < Ledger::kResources; ++i) {
        EtiRess[i]->SetMouseOnly(true);
        // The lambdas read the labels when asked, so the words follow each later Bind.
        EtiRess[i]->AccessibleName = [this, i] { return StockWords(i); };
        EtiCost[i]->AccessibleName = [this, i] { return PriceWords(i); };
    }
}

QString Bar::StockWords(std::size_t resource) const {
    // Uses the caption beside the stock: a name "CORAL" and figure "100" give "CORAL stock 100".
    return tr("%1 stock %2").arg(Label1[resource]->Text(), EtiRess[resource]->Text());
}

// The colour of a price is never its only sign: the words say whether the stock covers it.
QString Bar::PriceWords(std::size_t resource) const {
    const QString stock = EtiRess[resource]->Text();
    // Only Module1::kShort counts as short; any other colour reads as covered. With stock "50" and
    // kShort the tail is "more than the 50 in stock".
    const QString comparison = module1_.EtiCostColour[resource] == Module1::kShort
                                   ? tr("more than the %1 in stock").arg(stock)
                                   : tr("covered by the %1 in stock").arg(stock);
    // Label1[resource] is the caption beside the stock, not the cost panel's name captions, which
    // sit at indexes 4 to 7.
    return tr("%1 price %2, %3")
        .arg(Label1[resource]->Text(), EtiCost[resource]->Text(), comparison);
}

void Bar::AddCostPanel() {
    // Captions in the cost panel go into the FCost frame in pale red; figures are white and
    // right-aligned.
    auto label = [this](QRect twips, const QString& text, const forms::Font& font,
                        Qt::Alignment align) {
        return &Add<forms::Label>(FCost, twips, text, font, GameColours::kPaleRed, align, true);
    };
    auto figure = [this](QRect twips, const QString& text) {
        return &Add<forms::Label>(FCost, twips, text, GameFonts::Figure(), GameColours::kWhite,
                                  Qt::AlignRight, true);
    };
    // Created top first, in the window's own order: the first created lies on top.
    Label1[kCostHeading] =
        label(QRect(615, 840, 1080, 510), tr("COST"), GameFonts::Caption(20.25), Qt::AlignHCenter);
    // Price indexes run down the panel, 0 at the top and 3 at the bottom, though 3 is created
    // first.
    EtiCost[3] = figure(QRect(1530, 5160, 630, 435), QStringLiteral("500"));
    EtiCost[2] = figure(QRect(1320, 4080, 840, 435), QStringLiteral("1000"));
    EtiCost[1] = figure(QRect(1320, 3120, 840, 435), QStringLiteral("2000"));
    EtiCost[0] = figure(QRect(1320, 2040, 840, 435), QStringLiteral("1000"));
    Label1[kSeashellCostName] = label(QRect(120, 4800, 1155, 300), RulesWords::ResourceName(3),
                                      GameFonts::Caption(), Qt::AlignLeft);
    Label1[kCoralCostName] = label(QRect(120, 3720, 795, 300), RulesWords::ResourceName(2),
                                   GameFonts::Caption(), Qt::AlignLeft);
    Label1[kGlassFishCostName] = label(QRect(120, 2760, 1350, 300), RulesWords::ResourceName(1),
                                       GameFonts::Caption(), Qt::AlignLeft);
    Label1[kSeaWeedCostName] = label(QRect(120, 1800, 1170, 300), RulesWords::ResourceName(0),
                                     GameFonts::Caption(), Qt::AlignLeft);
}

void Bar::AddStocks() {
    // Stocks and their names go straight onto the form, not into the cost frame; only EtiRess[1]
    // is not auto-sized.
    auto stock = [this](QRect twips, const QString& text, bool autoSize) {
        return &Add<forms::Label>(*this, twips, text, GameFonts::Figure(), GameColours::kWhite,
                                  Qt::AlignRight, autoSize);
    };
    auto name = [this](QRect twips, const QString& text) {
        return &Add<forms::Label>(*this, twips, text, GameFonts::Caption(), GameColours::kPaleRed,
                                  Qt::AlignLeft, false);
    };
    // Created in the window's own order, which is also the order they stack in.
    EtiRess[4] = stock(QRect(960, 10800, 750, 435), tr("EXIT"), true);
    EtiRess[3] = stock(QRect(1860, 3480, 420, 435), QStringLiteral("50"), true);
    EtiRess[2] = stock(QRect(1650, 2400, 630, 435), QStringLiteral("100"), true);
    EtiRess[1] = stock(QRect(1320, 1440, 1005, 435), QStringLiteral("200"), false);
    EtiRess[0] = stock(QRect(1665, 360, 630, 435), QStringLiteral("100"), true);
    Label1[kSeashellName] = name(QRect(120, 3120, 2295, 375), RulesWords::ResourceName(3));
    Label1[kCoralName] = name(QRect(120, 2040, 2295, 375), RulesWords::ResourceName(2));
    Label1[kGlassFishName] = name(QRect(120, 1080, 2295, 375), RulesWords::ResourceName(1));
    Label1[kSeaWeedName] = name(QRect(120, 120, 2295, 375), RulesWords::ResourceName(0));
    // All five labels, EXIT included, get the same handler with their index.
    for (int index = 0; index < static_cast<int>(EtiRess.size()); ++index) {
        EtiRess[index]->Click = [this, index] { EtiRess_Click(index); };
    }
}

void Bar::Form_Load() {
    world_.LoadBar();
}

// Every member ends the game, the stock figures as well as EXIT.
void Bar::EtiRess_Click(int /*Index*/) {
    // exit_ must hold a callable; calling an empty std::function throws std::bad_function_call.
    exit_();
}

void Bar::Bind() {
    for (std::size_t i = 0; i < Ledger::kResources; ++i) {
        // The new text is compared before SetText overwrites the old one, so only a changed stock
        // notifies.
        const QString stock = QString::fromStdString(ledger_.Stock(i));
        if (stock != EtiRess[i]->Text()) {
            // The price's words name the stock.
            EtiCost[i]->NotifyAccessible(QAccessible::NameChanged);
        }
        EtiRess[i]->SetText(stock);
        EtiCost[i]->SetText(QString::fromStdString(module1_.EtiCost[i]));
        EtiCost[i]->SetForeColour(module1_.EtiCostColour[i]);
    }
    // The whole cost panel shows or hides with the model's flag.
    FCost.SetVisible(module1_.FCostVisible);
}

}  // namespace torvella
