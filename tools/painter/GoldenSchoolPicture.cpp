// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/GoldenSchoolPicture.h"

#include <QPainter>

#include "painter/Backdrop.h"
#include "painter/FishPainter.h"
#include "painter/Scene.h"
#include "random/Random.h"

namespace torvella::painter {

namespace {

const BackdropSettings kGoldenSchoolBackdrop{Palette::OpenWater(), Sunlight{0.6, 16, 0.22}};

// Glassy golden sweepers: see-through fins, big eyes, a bright sheen on the flank.
FishLook sweeper() {
    FishLook look{QColor(196, 118, 14), QColor(255, 212, 96), QColor(250, 180, 60, 130)};
    look.depth = 0.38;
    look.eyeRadius = 0.065;
    look.sheen = 0.9;
    return look;
}

}  // namespace

GoldenSchoolPicture::GoldenSchoolPicture() : Artwork(GameArt::kResources[1]) {}

// Three depths are painted back to front: a far school on a soft layer, the main school straight
// onto the painter, and one near fish on another soft layer. The far school fades by up to 0.8,
// against 0.5 for the main school. Both schools draw from random, so reordering these calls
// changes every later draw.
void GoldenSchoolPicture::Paint(QPainter& painter, Random& random) const {
    Scene scene(painter, random, Size());
    const double width = scene.Width();
    const double height = scene.Height();
    Backdrop(scene, kGoldenSchoolBackdrop).Paint();
    scene.SoftLayer(3, 1.0, [&](QPainter& layer) {
        FishPainter far(layer);
        far.School(sweeper(),
                   {QPointF(width * 1.05, height * 0.25), QPointF(width * 0.5, height * 0.05),
                    QPointF(-width * 0.05, height * 0.3), height * 0.35, 260, 18,
                    kGoldenSchoolBackdrop.tones.middle, 0.8},
                   random);
    });
    FishPainter fish(painter);
    fish.School(sweeper(),
                {QPointF(width * 1.05, height * 0.8), QPointF(width * 0.45, height * 0.75),
                 QPointF(-width * 0.05, height * 0.3), height * 0.6, 760, 32,
                 kGoldenSchoolBackdrop.tones.middle, 0.5},
                random);
    scene.SoftLayer(4, 1.0, [&](QPainter& layer) {
        FishPainter near(layer);
        // At length 86 this fish passes Paint's threshold of 60 and gets fin rays; the school
        // fish, at lengths 18 and 32, do not.
        near.Paint(sweeper(), {QPointF(width * 0.9, height * 0.9), 86, -12, true});
    });
    scene.Particles(220, 0.7);
    scene.Vignette(0.55);
}

}  // namespace torvella::painter
