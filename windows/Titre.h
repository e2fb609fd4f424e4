// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <functional>

#include "forms/Form.h"
#include "forms/Label.h"
#include "rules/RandomSource.h"

namespace torvella {

// The title window: the game's name and NEW GAME over a sea-weed bed and bubbles drawn
// afresh at each activation.
class Titre : public forms::Form {
    Q_DECLARE_TR_FUNCTIONS(Titre)

  public:
    // The captions of the title's two labels in the language spoken, which its face must
    // draw before the first frame.
    static QString NewGameCaption();
    static QString ContinueCaption();

    static constexpr QRect kClient{0, 0, 7080, 6075};

    // newGame: starts a new game. continueGame: brings back the saved game; without one the
    // title offers NEW GAME only.
    Titre(forms::Runtime& runtime, forms::Stage& stage, RandomSource& random,
          std::function<void()> newGame, std::function<void()> continueGame = {});

    void Form_Activate() override;
    void EtiNew_Click();
    void EtiContinue_Click();

    forms::Label& EtiNew;
    forms::Label& Label1;
    // Under NEW GAME while a saved game can be continued; otherwise none.
    forms::Label* EtiContinue = nullptr;

  private:
    void DrawSeaweed();
    void DrawBubbles();

    RandomSource& random_;
    std::function<void()> newGame_;
    std::function<void()> continueGame_;
};

}  // namespace torvella
