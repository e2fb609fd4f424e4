// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/ResourceCenter.h"

#include "rules/Checked.h"
#include "rules/ForTranslation.h"
#include "rules/NumberText.h"

namespace torvella {
namespace {

// By resource index, as Ledger::kNames.
constexpr std::array<const char*, Ledger::kResources> kDescriptions = {
    ForTranslation("Ressource", "USED AS FOOD AND FOR RESEARCH"),
    ForTranslation("Ressource", "USED MAINLY AS FOOD"),
    ForTranslation("Ressource", "USED IN BUILDINGS AND RESEARCHS"),
    ForTranslation("Ressource", "USED IN RESEARCH MAINLY")};

}  // namespace

ResourceCenter::ResourceCenter(Ledger& ledger, Module1& module1, MessageBox& messageBox,
                               GameTimer& minAnemon, GameEvents& events)
    : MinAnemon(minAnemon),
      ledger_(ledger),
      module1_(module1),
      messageBox_(messageBox),
      events_(events) {}

void ResourceCenter::HoldPictures(const std::array<Picture, Ledger::kResources>& resourcePictures) {
    resourcePictures_ = resourcePictures;
}

std::string ResourceCenter::InfoText(std::size_t resource) {
    const std::size_t index = Checked::Index(resource, Ledger::kResources);
    return std::string(Ledger::kNames[index]) + '\r' + kDescriptions[index];
}

Picture ResourceCenter::ImgRessource(std::size_t resource) const {
    return resourcePictures_[Checked::Index(resource, resourcePictures_.size())];
}

// Only the four resource names choose; the header "INCOME" shares their label array but
// names no resource, so its click leaves everything as it was.
void ResourceCenter::Label1_Click(std::int16_t Index) {
    if (Index < 0 || Index > Ledger::kLastResource) {
        return;
    }
    const auto resource = static_cast<std::size_t>(Index);
    ImgRess = ImgRessource(resource);
    EtiInfo = InfoText(resource);
}

void ResourceCenter::ImgAnemon_MouseMove() {
    ShowClownFishPrice();
}

void ResourceCenter::Form_MouseMove() {
    module1_.ShowCost(0, 0, 0, 0);
}

void ResourceCenter::ShowClownFishPrice() {
    module1_.ShowCost(kClownFishPrice[0], kClownFishPrice[1], kClownFishPrice[2],
                      kClownFishPrice[3]);
}

// The order shows the clown-fish price itself before judging it, so that it never pays
// whatever price the pointer last left on display (a zero price would make it free).
void ResourceCenter::ImgAnemon_Click() {
    if (ImgRess.Handle() == Picture().Handle()) {
        messageBox_.Show(kNothingChosen);
        return;
    }
    ShowClownFishPrice();
    if (module1_.CostOk == Module1::kFalse) {
        return;
    }
    PlaceOrder();
}

void ResourceCenter::EtiAnemon_Click() {
    ImgAnemon_Click();
}

void ResourceCenter::PlaceOrder() {
    module1_.PayCost();
    for (matchIndex_ = 0; matchIndex_ <= Ledger::kLastResource; Checked::Increment(matchIndex_)) {
        if (ImgRess.Handle() == ImgRessource(matchIndex_).Handle()) {
            RessSel = matchIndex_;
        }
    }
    Progress.Show();
    EtiAnemonEnabled = false;
    ImgAnemonEnabled = false;
    MinAnemon.SetEnabled(true);
    events_.Post(GameEvent::OrderPlaced{RessSel});
}

void ResourceCenter::MinAnemon_Timer() {
    Progress.Grow(kGrowth);
    if (Progress.Full()) {
        Complete();
    }
}

void ResourceCenter::Complete() {
    Progress.Reset();
    const std::size_t resource = Checked::Index(RessSel, Ledger::kResources);
    const double income = NumberText::Read(ledger_.Income(resource));
    ledger_.Income(resource) =
        NumberText::Write(Checked::Finite(income + ledger_.RessStep(resource)));
    EtiAnemonEnabled = true;
    ImgAnemonEnabled = true;
    MinAnemon.SetEnabled(false);
    ImgRess = Picture();
    EtiInfo.clear();
    events_.Post(GameEvent::IncomeRaised{resource, ledger_.Income(resource)});
}

}  // namespace torvella
