// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/ConstructionCenter.h"
#include "rules/Ledger.h"
#include "rules/ResourceCenter.h"
#include "rules/SavedGame.h"

namespace torvella {

// Copies each model's part of a saved game out of it and back into it. Taking changes
// nothing; restoring leaves a model as the game left it, its selection and the price on
// display cleared as on a return to its screen.
class Snapshot {
  public:
    static void Take(const Ledger& ledger, SavedGame& game);
    static void Take(const ConstructionCenter& center, SavedGame& game);
    static void Take(const ResourceCenter& center, SavedGame& game);

    // The game must have passed its checks (SavedGame::Fault).
    static void Restore(const SavedGame& game, Ledger& ledger);
    static void Restore(const SavedGame& game, ConstructionCenter& center);
    static void Restore(const SavedGame& game, ResourceCenter& center);
};

}  // namespace torvella
