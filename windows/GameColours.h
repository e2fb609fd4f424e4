// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRgb>

#include "forms/Colour.h"

namespace torvella {

// The colours the windows share, written as the game writes them: 0x00BBGGRR.
class GameColours {
  public:
    static constexpr QRgb kDarkBlue = 0x00400000;   // every window's background, the letterbox
    static constexpr QRgb kWhite = 0x00FFFFFF;      // figures
    static constexpr QRgb kPaleRed = 0x00C0C0FF;    // resource names, BACK TO OVERVIEW
    static constexpr QRgb kLightBlue = 0x00FF8080;  // instructions and descriptions
    static constexpr QRgb kLavender = 0x00FFC0C0;   // the overview's captions, NEW GAME
    static constexpr QRgb kNavy = 0x00800000;       // screen titles
    static constexpr QRgb kBlue = 0x00FF0000;       // progress fill
    static constexpr QRgb kRed = 0x000000FF;        // progress track
    static constexpr QRgb kHighlightText = forms::Colour::kHighlightText;

    // High contrast: each reads at 4.5:1 or more on the dark blue, and keeps the part and
    // the hue of the colour it stands for.
    static constexpr QRgb kPaleBlue = 0x00FFB496;   // screen titles, for the navy
    static constexpr QRgb kSkyBlue = 0x00FF9664;    // the game's name, for the blue
    static constexpr QRgb kBrightRed = 0x006060FF;  // a price the stock does not cover
    static constexpr QRgb kSilver = 0x00A0A0A0;     // what cannot be used now
};

}  // namespace torvella
