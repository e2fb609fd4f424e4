// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

namespace torvella::painter {

// The three tones of the water column, from the bright surface down to the deep.
struct WaterTones {
    QColor surface;
    QColor middle;
    QColor deep;
};

// One palette for every picture, so the set reads as one sea under one sun.
class Palette {
  public:
    static WaterTones OpenWater();
    static WaterTones DarkWater();
    static QColor LightShaft();
    static QColor Particle();
    static QColor Shadow();

    static QColor Mix(const QColor& from, const QColor& to, double amount);
    static QColor Shade(const QColor& color, double amount);
    static QColor Light(const QColor& color, double amount);
    static QColor Alpha(const QColor& color, double opacity);
};

}  // namespace torvella::painter
