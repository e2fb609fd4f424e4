// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/SavedGame.h"

namespace torvella {

// The two games that the writer saves in turn, of different sizes, so that a file mixing
// them could not pass for either.
struct KillTestGames {
    static SavedGame Old() { return SavedGame(); }
    static SavedGame New() {
        SavedGame game;
        game.Stocks = {"123456789", "987654321", "555555555", "1"};
        game.Incomes = {"1050", "75", "2500", "25"};
        game.Buildings = {5};
        game.Construction = SavedGame::ConstructionJob{3, 4015.0F};
        game.Order = SavedGame::ClownFishOrder{3, 3165.0F};
        game.MsToIncome = 1;
        game.Showing = SavedGame::Screen::Ressource;
        return game;
    }
};

}  // namespace torvella
