// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "monkey/ScreenSnapshot.h"

#include "monkey/PlayedGame.h"

namespace torvella {
namespace {

// Reads the four stock and price labels beside the ledger's own stock texts, so a caller can
// compare what the bar shows against the model behind it.
void ReadBar(PlayedGame& game, ScreenSnapshot& shot) {
    Bar& bar = game.BarWindow();
    shot.barShown = bar.Visible();
    for (std::size_t i = 0; i < 4; ++i) {
        shot.stocks[i] = bar.EtiRess[i]->Text();
        shot.modelStocks[i] = QString::fromStdString(game.game.GetLedger().Stock(i));
        shot.price[i] = bar.EtiCost[i]->Text();
        shot.priceColours[i] = bar.EtiCost[i]->ForeColour();
    }
    shot.panelShown = bar.FCost.Visible();
}

// Each list line is a pair, and only its text (first) is kept; the progress bar counts as shown
// only while both of its shapes are visible.
void ReadConstruction(PlayedGame& game, ScreenSnapshot& shot) {
    Construction& c = game.ConstructionWindow();
    shot.constructionShown = c.Visible();
    for (const auto& line : c.ListBuild.GetLines()) {
        shot.lines.push_back(line.first);
    }
    shot.selected = c.ListBuild.ListIndex();
    shot.listEnabled = c.ListBuild.Enabled();
    shot.buildEnabled = c.EtiBuild.Enabled();
    shot.buildingShown = c.Shape1.Visible() && c.SCurrent.Visible();
    shot.buildingFill = c.SCurrent.Width();
}

void ReadRessource(PlayedGame& game, ScreenSnapshot& shot) {
    Ressource& r = game.RessourceWindow();
    shot.ressourceShown = r.Visible();
    for (std::size_t i = 0; i < 4; ++i) {
        shot.incomes[i] = r.EtiRess[i]->Text();
        // A zero picture never counts as chosen, so chosen stays -1 while no resource picture is
        // on show; if two resources shared a picture, the later index would win.
        if (r.ImgRess.Picture() != 0 && r.ImgRess.Picture() == r.ImgRessource[i]->Picture()) {
            shot.chosen = static_cast<int>(i);
        }
    }
    shot.orderShown = r.Shape1.Visible() && r.SCurrent.Visible();
    shot.clownFishEnabled = r.ImgAnemon.Enabled() && r.EtiAnemon.Enabled();
}

}  // namespace

// Each window is read only after IsLoaded confirms it, so taking a snapshot never loads a form;
// the overview is checked only once the bar is loaded.
ScreenSnapshot ScreenSnapshot::Take(PlayedGame& game) {
    ScreenSnapshot shot;
    shot.ends = game.ends.size();
    shot.boxes = game.boxes.size();
    shot.titleShown = game.TitreWindow().Visible();
    shot.barLoaded = game.IsLoaded("Bar");
    if (shot.barLoaded) {
        ReadBar(game, shot);
        shot.overviewShown = game.OverviewWindow().Visible();
        // screensShown adds one for each visible screen among overview, construction and resource,
        // e.g. 1 when only the overview is up.
        shot.screensShown += shot.overviewShown ? 1 : 0;
    }
    shot.constructionLoaded = game.IsLoaded("Construction");
    if (shot.constructionLoaded) {
        ReadConstruction(game, shot);
        shot.screensShown += shot.constructionShown ? 1 : 0;
    }
    shot.ressourceLoaded = game.IsLoaded("Ressource");
    if (shot.ressourceLoaded) {
        ReadRessource(game, shot);
        shot.screensShown += shot.ressourceShown ? 1 : 0;
    }
    return shot;
}

std::array<long long, 4> ScreenSnapshot::PriceFigures() const {
    std::array<long long, 4> figures{};
    for (std::size_t i = 0; i < 4; ++i) {
        // toLongLong gives 0 for text that is not a whole number, so an empty label and "12.5"
        // both read as 0.
        figures[i] = price[i].toLongLong();
    }
    return figures;
}

}  // namespace torvella
