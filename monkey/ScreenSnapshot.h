// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRgb>
#include <QString>
#include <array>
#include <cstddef>
#include <vector>

namespace torvella {

class PlayedGame;

// What the player sees of a game at one moment, read from the windows without loading any.
struct ScreenSnapshot {
    static ScreenSnapshot Take(PlayedGame& game);

    std::size_t ends = 0;
    std::size_t boxes = 0;
    bool titleShown = false;
    bool barLoaded = false;
    bool barShown = false;
    std::array<QString, 4> stocks;
    std::array<QString, 4> modelStocks;  // the ledger's texts behind the bar
    std::array<QString, 4> price;
    std::array<QRgb, 4> priceColours{};
    bool panelShown = false;
    int screensShown = 0;
    bool overviewShown = false;

    bool constructionLoaded = false;
    bool constructionShown = false;
    std::vector<QString> lines;
    int selected = -1;
    bool listEnabled = true;
    bool buildEnabled = true;
    bool buildingShown = false;  // both shapes of the progress bar
    double buildingFill = 0;

    bool ressourceLoaded = false;
    bool ressourceShown = false;
    std::array<QString, 4> incomes;
    int chosen = -1;  // the resource whose picture is on show, -1 for none
    bool orderShown = false;
    bool clownFishEnabled = true;

    // A price on show as a figure of each part (text read as a whole number).
    std::array<long long, 4> PriceFigures() const;
};

}  // namespace torvella
