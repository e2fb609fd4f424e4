// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Overview.h"

#include "forms/Runtime.h"
#include "windows/GameColours.h"
#include "windows/GameFonts.h"
#include "windows/GamePictures.h"
#include "windows/PictureWords.h"

namespace torvella {

// The controls are made in the initialisers' order, the members' declaration order, which is the
// window's creation order. Each caption sits at 5520 twips, under its picture's top of 1800: the
// construction center on the right from 4320, the resource center on the left from 240.
Overview::Overview(forms::Runtime& runtime, forms::Stage& stage, GameWorld& world)
    : Screen(runtime, stage, world, GameWorld::Screen::Overview),
      EtiConsCenter(Add<forms::Label>(*this, QRect(4320, 5520, 3615, 255),
                                      tr("CONSTRUCTION CENTER"), GameFonts::Caption(),
                                      GameColours::kLavender, Qt::AlignHCenter, false)),
      ImgConsCenter(Add<forms::Image>(*this, QRect(4920, 1800, 2335, 3615),
                                      GamePictures::Load(runtime, GamePictures::kConsCenter),
                                      true)),
      EtiRessCenter(Add<forms::Label>(*this, QRect(360, 5520, 3615, 255), tr("RESSOURCE CENTER"),
                                      GameFonts::Caption(), GameColours::kLavender,
                                      Qt::AlignHCenter, false)),
      ImgRessCenter(Add<forms::Image>(*this, QRect(240, 1800, 3800, 3600),
                                      GamePictures::Load(runtime, GamePictures::kRessCenter),
                                      true)),
      Label1(Add<forms::Label>(*this, QRect(120, 120, 5415, 900), tr("OVERVIEW"),
                               GameFonts::ScreenTitle(48), GameColours::kNavy, Qt::AlignLeft,
                               true)) {
    // The handlers are hooked up only once every control exists, since each lambda reaches the
    // members through this.
    EtiConsCenter.Click = [this] { EtiConsCenter_Click(); };
    ImgConsCenter.Click = [this] { ImgConsCenter_Click(); };
    EtiRessCenter.Click = [this] { EtiRessCenter_Click(); };
    ImgRessCenter.Click = [this] { ImgRessCenter_Click(); };
    DescribePictures();
}

// The names and descriptions are functions, evaluated each time they are asked for, so they follow
// the translation in force at that moment.
void Overview::DescribePictures() {
    ImgConsCenter.AccessibleName = [] { return tr("CONSTRUCTION CENTER"); };
    ImgConsCenter.AccessibleDescription = [] { return PictureWords::ConsCenter(); };
    ImgRessCenter.AccessibleName = [] { return tr("RESSOURCE CENTER"); };
    ImgRessCenter.AccessibleDescription = [] { return PictureWords::RessCenter(); };
}

// The name must be one that Game registers with the runtime's forms.
void Overview::EtiConsCenter_Click() {
    SwitchTo("Construction");
}
// A click on a picture does what a click on its caption does.
void Overview::ImgConsCenter_Click() {
    EtiConsCenter_Click();
}
void Overview::EtiRessCenter_Click() {
    SwitchTo("Ressource");
}
void Overview::ImgRessCenter_Click() {
    EtiRessCenter_Click();
}

}  // namespace torvella
