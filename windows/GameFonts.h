// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Font.h"

namespace torvella {

// The four families that the windows name; FontStandIns maps them to installed fonts.
class GameFonts {
  public:
    static forms::Font Caption(double points = 12) { return {"Lucida Sans Unicode", points}; }
    static forms::Font Figure() { return {"Trebuchet MS", 18, true}; }
    static forms::Font Title(double points) { return {"intimacy", points}; }
    static forms::Font ScreenTitle(double points) { return {"intimacy deux", points}; }
};

}  // namespace torvella
