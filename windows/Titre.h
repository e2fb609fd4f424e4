// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Form.h"
#include "forms/Label.h"
#include "rules/RandomSource.h"

namespace torvella {

// The title window: the game's name and NEW GAME over a sea-weed bed and bubbles drawn
// afresh at each activation.
class Titre : public forms::Form {
  public:
    static constexpr QRect kClient{0, 0, 7080, 6075};

    Titre(forms::Runtime& runtime, forms::Stage& stage, RandomSource& random);

    void Form_Activate() override;
    void EtiNew_Click();

    forms::Label& EtiNew;
    forms::Label& Label1;

  private:
    void DrawSeaweed();
    void DrawBubbles();

    RandomSource& random_;
};

}  // namespace torvella
