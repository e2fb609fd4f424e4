// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/Snapshot.h"

#include "rules/BuildingCatalogue.h"

namespace torvella {
namespace {

// A job taken up again starts a fresh tick.
void Restart(GameTimer& timer, bool running) {
    // The timer goes off and then on, so even a timer that was already running starts its interval
    // again; with running false, both calls leave it off.
    timer.SetEnabled(false);
    timer.SetEnabled(running);
}

}  // namespace

void Snapshot::Take(const Ledger& ledger, SavedGame& game) {
    for (std::size_t i = 0; i < Ledger::kResources; ++i) {
        // The texts are copied index by index for every resource, so the saved figures are exactly
        // what the ledger holds.
        game.Stocks[i] = ledger.Stock(i);
        game.Incomes[i] = ledger.Income(i);
    }
}

void Snapshot::Take(const ConstructionCenter& center, SavedGame& game) {
    // The list is rebuilt in its current order from each line's ItemData, so a building already
    // ordered, which has left the list, is not among the saved kinds.
    game.Buildings.clear();
    for (const ListBoxState::Line& line : center.ListBuild.Lines) {
        game.Buildings.push_back(line.ItemData);
    }
    game.Construction.reset();
    // A running MinBuild timer is what marks a job as under way; the job's kind and the bar's
    // current width become the saved fill.
    if (center.MinBuild.Enabled()) {
        game.Construction =
            SavedGame::ConstructionJob{center.BuildKind, center.Progress.SCurrentWidth};
    }
}

void Snapshot::Take(const ResourceCenter& center, SavedGame& game) {
    game.Order.reset();
    // In the same way, a running MinAnemon marks a clown-fish order, and RessSel is saved as the
    // order's resource.
    if (center.MinAnemon.Enabled()) {
        game.Order = SavedGame::ClownFishOrder{center.RessSel, center.Progress.SCurrentWidth};
    }
}

void Snapshot::Restore(const SavedGame& game, Ledger& ledger) {
    for (std::size_t i = 0; i < Ledger::kResources; ++i) {
        // The texts go in without checks; this relies on Fault having passed, which proves each
        // one is a figure.
        ledger.Stock(i) = game.Stocks[i];
        ledger.Income(i) = game.Incomes[i];
    }
}

void Snapshot::Restore(const SavedGame& game, ConstructionCenter& center) {
    center.ListBuild.Lines.clear();
    for (const std::int32_t kind : game.Buildings) {
        center.ListBuild.Lines.push_back({BuildingCatalogue::Kind(kind).Name, kind});
    }
    // With no line selected, no picture or info shows until the player picks one.
    center.ListBuild.ListIndex = -1;
    center.ImgBuild = Picture();
    center.EtiInfo.clear();
    const bool building = game.Construction.has_value();
    center.BuildKind = building ? game.Construction->Kind : 0;
    // BuildSpeed is not in the saved game; it comes from the catalogue entry for the restored
    // kind.
    center.BuildSpeed = building ? BuildingCatalogue::Kind(center.BuildKind).Speed : 0;
    center.Progress.SCurrentWidth = building ? game.Construction->Fill : ProgressTrack::kStartWidth;
    center.Progress.SCurrentVisible = building;
    center.Progress.Shape1Visible = building;
    // While a job runs, the list and its button stay disabled, so a second job cannot start; with
    // no job, both are enabled again.
    center.EtiBuildEnabled = !building;
    center.ListBuild.Enabled = !building;
    Restart(center.MinBuild, building);
}

void Snapshot::Restore(const SavedGame& game, ResourceCenter& center) {
    const bool ordering = game.Order.has_value();
    center.ImgRess = Picture();
    center.EtiInfo.clear();
    // With no order, the selection falls back to resource 0, and the bar goes back to its start
    // width, hidden.
    center.RessSel = ordering ? game.Order->Resource : 0;
    center.Progress.SCurrentWidth = ordering ? game.Order->Fill : ProgressTrack::kStartWidth;
    center.Progress.Shape1Visible = ordering;
    center.Progress.SCurrentVisible = ordering;
    // The order controls are enabled exactly when no order is running, as on the construction
    // screen.
    center.EtiAnemonEnabled = !ordering;
    center.ImgAnemonEnabled = !ordering;
    Restart(center.MinAnemon, ordering);
}

}  // namespace torvella
