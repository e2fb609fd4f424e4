// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Construction.h"

#include <QString>

#include "forms/Runtime.h"
#include "windows/GameColours.h"
#include "windows/GameFonts.h"
#include "windows/GamePictures.h"
#include "windows/PictureWords.h"
#include "windows/ProgressTrackView.h"
#include "windows/RulesWords.h"

namespace torvella {
namespace {
// Size of each building holder, in the same units as the other rectangles.
constexpr QSize kHolder{375, 375};
}  // namespace

Construction::Construction(forms::Runtime& runtime, forms::Stage& stage, GameWorld& world)
    : Screen(runtime, stage, world, GameWorld::Screen::Construction),
      ImgBuiding(AddPictureBoxes()),
      ListBuild(Add<forms::ListBox>(*this, QRect(4440, 1440, 2655, 2730), GameFonts::Caption(),
                                    GameColours::kDarkBlue, GameColours::kWhite)),
      EtiBuild(Add<forms::Label>(*this, QRect(7200, 1440, 690, 300), tr("BUILD"),
                                 GameFonts::Caption(), GameColours::kWhite, Qt::AlignHCenter,
                                 true)),
      ImgBuild(Add<forms::Image>(*this, QRect(4440, 4320, 3015, 2535), 0, false)),
      EtiInfo(Add<forms::Label>(*this, QRect(7200, 2040, 5595, 1860), "", GameFonts::Caption(),
                                GameColours::kLightBlue, Qt::AlignLeft, false)),
      EtiBack(Add<forms::Label>(*this, QRect(10440, 10680, 2280, 300), tr("BACK TO OVERVIEW"),
                                GameFonts::Caption(), GameColours::kPaleRed, Qt::AlignLeft, true)),
      SCurrent(Add<forms::Shape>(*this, QRectF(7200, 1800, ProgressTrack::kStartWidth, 135),
                                 GameColours::kBlue, GameColours::kLightBlue, false)),
      Label0(Add<forms::Label>(*this, QRect(120, 120, 12075, 825), tr("CONSTRUCTION CENTER"),
                               GameFonts::ScreenTitle(44.25), GameColours::kNavy, Qt::AlignLeft,
                               true)),
      Label3(Add<forms::Label>(
          *this, QRect(120, 960, 8730, 300),
          tr("TO BUILD BUILDINGS, SELECT BUILDING FROM LIST, THEN CLICK ON BUILD"),
          GameFonts::Caption(), GameColours::kLightBlue, Qt::AlignHCenter, true)),
      Image1(Add<forms::Image>(*this, QRect(120, 1440, 4050, 6270),
                               GamePictures::Load(runtime, GamePictures::kConsCenter), false)),
      Shape1(Add<forms::Shape>(*this, QRectF(7200, 1800, ConstructionCenter::kTrackWidth, 135),
                               GameColours::kRed, GameColours::kPaleRed, false)),
      model_(world.Construction()) {
    // The model gets the seven holder pictures, kind k at index k - 1.
    model_.HoldPictures(StoredPictures());
    ListBuild.Click = [this] { ListBuild_Click(); };
    EtiBuild.Click = [this] { EtiBuild_Click(); };
    // The index 6 is ignored by the handler.
    EtiBack.Click = [this] { EtiBack_Click(6); };
    DescribeForAssistiveTechnology();
}

void Construction::DescribeForAssistiveTechnology() {
    Image1.AccessibleName = [] { return tr("CONSTRUCTION CENTER picture"); };
    Image1.AccessibleDescription = [] { return PictureWords::ConsCenter(); };
    // Evaluated when asked, so the name follows whatever Bind last set.
    ImgBuild.AccessibleName = [this] {
        const int kind = ShownBuilding();
        // The building's name is the first line of the info text, cut at the first carriage
        // return: "A\rB" gives "A picture".
        return kind == 0 ? tr("no building chosen")
                         : tr("%1 picture").arg(EtiInfo.Text().section('\r', 0, 0));
    };
    ImgBuild.AccessibleDescription = [this] {
        const int kind = ShownBuilding();
        return kind == 0 ? QString() : PictureWords::Building(kind);
    };
    SCurrent.SetAccessibleRole(QAccessible::ProgressBar);
    SCurrent.AccessibleName = [] { return tr("construction progress"); };
    SCurrent.AccessibleValue = [this] {
        // Percentage of the track filled: a current shape half of kTrackWidth wide reports 50.
        return 100.0 * SCurrent.Width() / ConstructionCenter::kTrackWidth;
    };
}

int Construction::ShownBuilding() const {
    // Starts at 1 because slot 0 of ImgBuiding is never filled. An empty ImgBuild picture (0)
    // returns 0 rather than matching an empty holder; otherwise the first holder with the same
    // picture handle gives the kind.
    for (std::size_t kind = 1; kind < ImgBuiding.size(); ++kind) {
        if (ImgBuild.Picture() != 0 && ImgBuiding[kind]->Picture() == ImgBuild.Picture()) {
            return static_cast<int>(kind);
        }
    }
    return 0;
}

std::array<forms::PictureBox*, 8> Construction::AddPictureBoxes() {
    struct Holder {
        int kind = 0;
        QPoint topLeft;
    };
    // In the window's own order: the holders overlap, and the first created lies on top.
    static constexpr std::array<Holder, 7> kHolders = {{{6, {12120, 7800}},
                                                        {7, {12120, 8160}},
                                                        {3, {12360, 9960}},
                                                        {5, {12360, 9240}},
                                                        {4, {12360, 9600}},
                                                        {1, {12360, 8880}},
                                                        {2, {12360, 10320}}}};
    // Slots are indexed by building kind, 1 to 7, and slot 0 stays null; each kind appears once in
    // kHolders, so every other slot is filled.
    std::array<forms::PictureBox*, 8> boxes{};
    for (const Holder& holder : kHolders) {
        // kBuildings is indexed from zero, so kind k loads kBuildings[k - 1].
        const auto picture =
            GamePictures::Load(GetRuntime(), GamePictures::kBuildings[holder.kind - 1]);
        boxes[holder.kind] =
            &Add<forms::PictureBox>(*this, QRect(holder.topLeft, kHolder), picture);
    }
    return boxes;
}

std::array<Picture, 7> Construction::StoredPictures() const {
    std::array<Picture, 7> pictures;
    for (std::size_t kind = 1; kind < ImgBuiding.size(); ++kind) {
        // Every kind from 1 to 7 has a holder, so no null slot is read here.
        pictures[kind - 1] = Picture(ImgBuiding[kind]->Picture());
    }
    return pictures;
}

void Construction::Form_Activate() {
    // The screen's own activation runs before the model's.
    Screen::Form_Activate();
    model_.Form_Activate();
}

void Construction::ListBuild_Click() {
    // The view's selection is copied into the model, narrowed to 16 bits, before the model's click
    // handler reads it.
    model_.ListBuild.ListIndex = static_cast<std::int16_t>(ListBuild.ListIndex());
    model_.ListBuild_Click();
}

void Construction::EtiBuild_Click() {
    model_.EtiBuild_Click();
}

void Construction::EtiBack_Click(int /*Index*/) {
    SwitchTo("Overview");
}

void Construction::Bind() {
    forms::ListBox::Lines lines;
    for (const auto& line : model_.ListBuild.Lines) {
        // Each model line's text becomes a building name for display; its item data passes through
        // unchanged.
        lines.emplace_back(RulesWords::BuildingName(line.Text), line.ItemData);
    }
    ListBuild.SetLines(lines);
    // The index is set after the lines so it refers to the new list.
    ListBuild.SetListIndex(model_.ListBuild.ListIndex);
    ListBuild.SetEnabled(model_.ListBuild.Enabled);
    ImgBuild.SetPicture(model_.ImgBuild.Handle());
    EtiInfo.SetText(RulesWords::BuildingInfo(model_.EtiInfo));
    EtiBuild.SetEnabled(model_.EtiBuildEnabled);
    // Shape1 and SCurrent are bound together from the model's progress.
    ProgressTrackView::Bind(model_.Progress, Shape1, SCurrent);
}

}  // namespace torvella
