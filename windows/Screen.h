// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Form.h"
#include "windows/GameColours.h"

namespace torvella {

// One of the three screens that take turns beside the bar.
class Screen : public forms::Form {
  public:
    static constexpr QRect kClient{0, 0, 12825, 11520};

    Screen(forms::Runtime& runtime, forms::Stage& stage)
        : Form(runtime, stage, kClient, GameColours::kDarkBlue) {}

  protected:
    // Every screen change hides the screen that was clicked before it shows the next, so
    // exactly one screen stands beside the bar.
    void SwitchTo(const char* screen);
};

}  // namespace torvella
