// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/Backdrop.h"

#include <QPainter>
#include <QPainterPath>
#include <utility>

#include "painter/Reef.h"
#include "painter/Scene.h"
#include "painter/Wreck.h"

namespace torvella::painter {

Backdrop::Backdrop(Scene& scene, BackdropSettings settings)
    : scene_(scene), settings_(std::move(settings)) {}

void Backdrop::Paint() const {
    // The water comes first so the ground lies over it.
    PaintWater();
    PaintGround();
}

void Backdrop::PaintWater() const {
    scene_.Water(settings_.tones, settings_.sun.x);
    scene_.LightRays(settings_.sun.x, settings_.sun.rays, settings_.sun.strength);
    if (settings_.far) {
        PaintFar(*settings_.far);
    }
    // The haze comes after the far layer so it covers it. A haze of zero or less skips the call.
    if (settings_.haze > 0.0) {
        scene_.Haze(settings_.tones, settings_.haze);
    }
}

void Backdrop::PaintGround() const {
    // Without a ground, nothing is painted and no random numbers are drawn.
    if (!settings_.ground) {
        return;
    }
    const ReefGround& ground = *settings_.ground;
    Reef reef(scene_.Painter(), scene_.RandomStream(), scene_.NoiseField());
    const QPainterPath outline = reef.Ground(Area(ground.band), ground.colour, ground.roughness);
    // The caustics are confined to the outline Ground returns.
    scene_.Caustics(outline, ground.caustics, ground.causticScale);
}

// Multiplying the picture's size by the fractions, never dividing, keeps whole-pixel edges
// exact: a band from 0 across 1 is the picture's full width to the last bit.
QRectF Backdrop::Area(const Band& band) const {
    return {scene_.Width() * band.left, scene_.Height() * band.top, scene_.Width() * band.across,
            scene_.Height() * band.depth};
}

QPointF Backdrop::At(QPointF fraction) const {
    // With a width of 1000 and a height of 600, the fraction (0.88, 0.75) gives (880, 450).
    return {scene_.Width() * fraction.x(), scene_.Height() * fraction.y()};
}

void Backdrop::PaintFar(const FarLayer& far) const {
    // Everything in the lambda draws on the layer painter that SoftLayer hands over. The bank is
    // drawn before the beams, so the beams lie on top.
    scene_.SoftLayer(far.blur, far.opacity, [&](QPainter& layer) {
        if (far.bank) {
            // The bank and beams draw from the scene's shared random stream, so their order
            // changes every later draw.
            Reef(layer, scene_.RandomStream(), scene_.NoiseField())
                .Bank(Area(far.bank->band), far.bank->count, far.bank->scale);
        }
        Wreck wreck(layer, scene_.RandomStream(), scene_.NoiseField());
        for (const FarBeam& beam : far.beams) {
            wreck.Beam(At(beam.from), At(beam.to), beam.thickness);
        }
    });
}

}  // namespace torvella::painter
