// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Form.h"
#include "rules/GameWorld.h"
#include "windows/GameColours.h"

namespace torvella {

// One of the three screens that take turns beside the bar.
class Screen : public forms::Form {
  public:
    static constexpr QRect kClient{0, 0, 12825, 11520};

    // which: the screen this is, which the game keeps when it comes to the front.
    Screen(forms::Runtime& runtime, forms::Stage& stage, GameWorld& world, GameWorld::Screen which)
        : Form(runtime, stage, kClient, GameColours::kDarkBlue), world_(world), which_(which) {}

    void Form_Activate() override;

  protected:
    // Every screen change hides the screen that was clicked before it shows the next, so
    // exactly one screen stands beside the bar.
    void SwitchTo(const char* screen);

  private:
    GameWorld& world_;
    GameWorld::Screen which_;
};

}  // namespace torvella
