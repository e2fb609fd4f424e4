// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Titre.h"

#include <utility>

#include "forms/Runtime.h"
#include "rules/SeaweedBed.h"
#include "windows/GameColours.h"
#include "windows/GameFonts.h"

namespace torvella {
namespace {
constexpr QRgb kSeaweed = 0x00004B00;
constexpr QRgb kBubble = 0x00FF9696;
constexpr int kSeaweedPen = 10;
constexpr int kBubblePen = 1;
constexpr int kBubbles = 5;
constexpr double kBubbleRadiusStep = 100;
}  // namespace

// EtiNew and Label1 are made in the initializer list, so they exist before the body sets their
// Click hooks.
Titre::Titre(forms::Runtime& runtime, forms::Stage& stage, RandomSource& random,
             std::function<void()> newGame, std::function<void()> continueGame)
    : Form(runtime, stage, kClient, GameColours::kDarkBlue),
      EtiNew(Add<forms::Label>(*this, QRect(2040, 3120, 2970, 435), NewGameCaption(),
                               GameFonts::Title(24), GameColours::kLavender, Qt::AlignLeft, true)),
      Label1(Add<forms::Label>(*this, QRect(120, 720, 6735, 900), "TORVELLA II",
                               GameFonts::Title(48), GameColours::kBlue, Qt::AlignHCenter, true)),
      random_(random),
      newGame_(std::move(newGame)),
      continueGame_(std::move(continueGame)) {
    EtiNew.Click = [this] { EtiNew_Click(); };
    // An empty std::function tests false, so a title built without continueGame creates no
    // CONTINUE label and EtiContinue stays null.
    if (continueGame_) {
        EtiContinue =
            &Add<forms::Label>(*this, QRect(2040, 3720, 2970, 435), ContinueCaption(),
                               GameFonts::Title(24), GameColours::kLavender, Qt::AlignLeft, true);
        EtiContinue->Click = [this] { EtiContinue_Click(); };
    }
}

QString Titre::NewGameCaption() {
    return tr("NEW GAME");
}

QString Titre::ContinueCaption() {
    return tr("CONTINUE");
}

void Titre::Form_Activate() {
    // The seed is renewed on each activation, so each showing of the title draws a different bed
    // and different bubbles.
    random_.Randomize();
    DrawSeaweed();
    // Bubbles come after the sea weed, so they are drawn over it where the two cross.
    DrawBubbles();
}

void Titre::DrawSeaweed() {
    SetDrawWidth(kSeaweedPen);
    const double bottom = Height();
    for (const SeaweedBed::Stroke& stroke : SeaweedBed::Grow(Width(), random_)) {
        // Each stroke stands on the bottom edge: a stroke with x 500 and height 2000 runs from
        // (500, Height()) up to (500, Height() - 2000).
        Line(QPointF(stroke.x, bottom), QPointF(stroke.x, bottom - stroke.height), kSeaweed);
    }
}

void Titre::DrawBubbles() {
    SetDrawWidth(kBubblePen);
    // Radii grow by kBubbleRadiusStep per bubble: bubble 1 has radius 100 twips, bubble 5 has 500.
    for (int bubble = 1; bubble <= kBubbles; ++bubble) {
        // The centre is Rnd() scaled by the client's width and height, taking two draws per
        // bubble.
        const double x = random_.Rnd() * Width();
        const double y = random_.Rnd() * Height();
        Circle(QPointF(x, y), bubble * kBubbleRadiusStep, kBubble);
    }
}

// Whoever owns the game's life hides the title and shows the game.
void Titre::EtiContinue_Click() {
    // Called unchecked: this label and its hook exist only when continueGame_ was set at
    // construction.
    continueGame_();
}

void Titre::EtiNew_Click() {
    newGame_();
}

}  // namespace torvella
