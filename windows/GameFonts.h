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
    static forms::Font Title(double points) { return {"intimacy", points, false, kTitleLineEms}; }
    static forms::Font ScreenTitle(double points) {
        return {"intimacy deux", points, false, kTitleLineEms};
    }

  private:
    // The layout gives a title of 48 points (960 twips) a box 900 twips high, with the line
    // under it 60 twips lower: the titles' face has a line of 15/16 em. The stand-in's line is
    // a third taller and would put its capitals' feet on that line.
    static constexpr double kTitleLineEms = 0.9375;
};

}  // namespace torvella
