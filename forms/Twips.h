// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace torvella::forms {

// The runtime's unit of length: forms and controls are placed in twips, a twentieth of a
// point, which at 96 dpi makes 15 twips a logical pixel.
class Twips {
  public:
    static constexpr double kPerPixel = 15.0;
    static constexpr double kPerPoint = 20.0;
    // The border of a frame, a shape and a list box: one pixel at scale one.
    static constexpr double kBorder = kPerPixel;
};

}  // namespace torvella::forms
