// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>

#include "forms/Image.h"
#include "forms/Label.h"
#include "windows/Screen.h"

namespace torvella {

// The hub screen: the two centers, each a picture with its caption.
class Overview : public Screen {
    Q_DECLARE_TR_FUNCTIONS(Overview)

  public:
    Overview(forms::Runtime& runtime, forms::Stage& stage, GameWorld& world);

    void EtiConsCenter_Click();
    void ImgConsCenter_Click();
    void EtiRessCenter_Click();
    void ImgRessCenter_Click();

    forms::Label& EtiConsCenter;
    forms::Image& ImgConsCenter;
    forms::Label& EtiRessCenter;
    forms::Image& ImgRessCenter;
    forms::Label& Label1;

  private:
    void DescribePictures();
};

}  // namespace torvella
