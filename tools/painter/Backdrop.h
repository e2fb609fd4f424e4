// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <optional>
#include <vector>

#include "painter/Palette.h"

namespace torvella::painter {

class Scene;

// A rectangle in fractions of the picture, so one backdrop fits any picture size.
struct Band {
    double top = 0.0;
    double depth = 0.0;
    double left = 0.0;
    double across = 1.0;
};

// The sun: where it stands across the picture and the rays it sends down.
struct Sunlight {
    double x = 0.5;
    int rays = 9;
    double strength = 0.24;
};

// Reef shapes far off, `count` of them about `scale` pixels tall.
struct FarBank {
    Band band{};
    int count = 0;
    double scale = 0.0;
};

// One beam of a sunken wreck far off, its ends in fractions of the picture.
struct FarBeam {
    QPointF from{};
    QPointF to{};
    double thickness = 0.0;
};

// What stands far off, blurred and faded by the water in front of it.
struct FarLayer {
    int blur = 4;
    double opacity = 1.0;
    // GCC warns of a member that a designated initializer leaves out unless the member has
    // an initializer of its own, which clang-tidy finds redundant.
    // NOLINTBEGIN(readability-redundant-member-init)
    std::vector<FarBeam> beams{};
    std::optional<FarBank> bank{};
    // NOLINTEND(readability-redundant-member-init)
};

// The reef floor and the light the waves play on it.
struct ReefGround {
    Band band{};
    QColor colour{};
    double roughness = 0.0;
    double caustics = 0.0;
    double causticScale = 0.0;
};

// All a picture chooses about the open water behind its subject. Each picture fills one in,
// in this order; no far layer, no haze or no ground leaves that part out.
struct BackdropSettings {
    WaterTones tones = Palette::OpenWater();
    Sunlight sun{};
    double haze = 0.0;
    // GCC warns of a member that a designated initializer leaves out unless the member has
    // an initializer of its own, which clang-tidy finds redundant.
    // NOLINTBEGIN(readability-redundant-member-init)
    std::optional<FarLayer> far{};
    std::optional<ReefGround> ground{};
    // NOLINTEND(readability-redundant-member-init)
};

// The open water every subject stands in: the water and its light, the far layer, the haze
// that pushes it back, and the reef ground with its caustics.
class Backdrop {
  public:
    Backdrop(Scene& scene, BackdropSettings settings);

    void Paint() const;
    // The water, its light, the far layer and the haze: what lies behind everything else.
    void PaintWater() const;
    void PaintGround() const;

  private:
    QRectF Area(const Band& band) const;
    QPointF At(QPointF fraction) const;
    void PaintFar(const FarLayer& far) const;

    Scene& scene_;
    BackdropSettings settings_;
};

}  // namespace torvella::painter
