// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Appearance.h"

namespace torvella {

// The game's look for players who need its texts to stand out: every text at a contrast of
// 4.5:1 or more against what lies behind it, the focus ring twice as wide, the veil of a
// paused game darker. Light headings on the dark blue keep the game's character.
class HighContrast {
  public:
    static forms::Appearance::Style Style();
};

}  // namespace torvella
