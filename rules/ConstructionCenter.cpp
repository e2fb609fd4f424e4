// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/ConstructionCenter.h"

#include "rules/BuildingCatalogue.h"
#include "rules/ForTranslation.h"

namespace torvella {

// The list starts with four of the seven kinds in an order of its own, each line's item data being
// the catalogue kind number.
ConstructionCenter::ConstructionCenter(Module1& module1, GameTimer& minBuild, GameEvents& events)
    : ListBuild{{{ForTranslation("Buildings", "BARRACK"), 1},
                 {ForTranslation("Buildings", "RESEARCH CENTER"), 2},
                 {ForTranslation("Buildings", "OUTPOST"), 5},
                 {ForTranslation("Buildings", "WONDER"), 3}}},
      MinBuild(minBuild),
      module1_(module1),
      events_(events) {}

void ConstructionCenter::HoldPictures(const std::array<Picture, 7>& buildingPictures) {
    buildingPictures_ = buildingPictures;
}

Picture ConstructionCenter::ImgBuiding(std::int32_t kind) const {
    // Called only for its check: a kind outside 1 to 7 throws before the array is indexed.
    BuildingCatalogue::Kind(kind);
    return buildingPictures_[static_cast<std::size_t>(kind - BuildingCatalogue::kFirstKind)];
}

void ConstructionCenter::ListBuild_Click() {
    // With nothing selected, the picture and the text are cleared and the cost display is left
    // alone.
    if (ListBuild.ListIndex == -1) {
        ImgBuild = Picture();
        EtiInfo.clear();
        return;
    }
    const std::int32_t kind = ListBuild.Selected().ItemData;
    ImgBuild = ImgBuiding(kind);
    EtiInfo = BuildingCatalogue::InfoText(kind);
    const auto& price = BuildingCatalogue::Kind(kind).Price;
    // The selected building's price goes to Module1, whose CostOk EtiBuild_Click checks before
    // paying.
    module1_.ShowCost(price[0], price[1], price[2], price[3]);
}

void ConstructionCenter::EtiBuild_Click() {
    if (ListBuild.ListIndex == -1 || module1_.CostOk == Module1::kFalse) {
        return;
    }
    module1_.PayCost();
    // The kind is read before RemoveSelected, since once the line is removed the selection no
    // longer names it.
    BuildKind = ListBuild.Selected().ItemData;
    BuildSpeed = BuildingCatalogue::Kind(BuildKind).Speed;
    ListBuild.RemoveSelected();
    Progress.Show();
    // The button and the list stay disabled until Complete, which keeps one construction running
    // at a time.
    EtiBuildEnabled = false;
    ListBuild.Enabled = false;
    MinBuild.SetEnabled(true);
    events_.Post(GameEvent::ConstructionBegun{BuildingCatalogue::Kind(BuildKind).Name});
}

void ConstructionCenter::MinBuild_Timer() {
    // Growth is in twips per tick on a 5595-twip track, so e.g. speed 15 covers it in 373 ticks.
    Progress.Grow(static_cast<float>(BuildSpeed));
    if (Progress.Full()) {
        Complete();
    }
}

void ConstructionCenter::Complete() {
    EtiBuildEnabled = true;
    ListBuild.Enabled = true;
    Progress.Reset();
    MinBuild.SetEnabled(false);
    // BuildKind is not cleared, so the completion event still names the finished building.
    events_.Post(GameEvent::ConstructionCompleted{BuildingCatalogue::Kind(BuildKind).Name});
}

void ConstructionCenter::Form_Activate() {
    // Activation always drops the selection, and ListBuild_Click then clears the picture and the
    // text.
    ListBuild.ListIndex = -1;
    ListBuild_Click();
}

}  // namespace torvella
