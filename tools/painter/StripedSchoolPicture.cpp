// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/StripedSchoolPicture.h"

#include <QPainter>

#include "painter/Backdrop.h"
#include "painter/FishPainter.h"
#include "painter/Reef.h"
#include "painter/Scene.h"
#include "random/Random.h"

namespace torvella::painter {

namespace {

// Used by the backdrop in Paint. Paint also reads its middle water tone to tint the school.
const BackdropSettings kStripedSchoolBackdrop{
    Palette::OpenWater(), Sunlight{0.4, 12, 0.22}, 0.3,
    FarLayer{6, 1.0, {}, FarBank{{0.6, 0.12}, 26, 80}},
    ReefGround{{0.7, 0.3}, QColor(110, 96, 100), 60, 0.45, 30}};

}  // namespace

// The picture comes from the caller, so one painter serves boxes of different shapes.
StripedSchoolPicture::StripedSchoolPicture(const GameArt::Picture& picture)
    : Artwork(picture, GameArt::kRessCenter) {}

void StripedSchoolPicture::Paint(QPainter& painter, Random& random) const {
    Scene scene(painter, random, Size());
    Backdrop(scene, kStripedSchoolBackdrop).Paint();
    Reef reef(painter, random, scene.NoiseField());
    // A reef bank along the bottom, from 76% down to 98% of the height.
    reef.Bank(QRectF(0, scene.Height() * 0.76, scene.Width(), scene.Height() * 0.22), 46, 100);
    const QColor yellow(255, 212, 30);
    FishLook striped{QColor(60, 100, 150), QColor(236, 242, 246), QColor(250, 206, 50, 220)};
    striped.depth = 0.33;
    striped.eyeRadius = 0.04;
    striped.streaks = {{-0.21, 0.13, yellow}, {0.0, 0.14, yellow}, {0.2, 0.1, yellow}};
    FishPainter fish(painter);
    // Every position and size is a fraction of the scene, so the school keeps its layout in a box
    // of any shape. Its three points run from the right edge up through the middle to the left.
    SchoolPlan plan{QPointF(scene.Width() * 0.95, scene.Height() * 0.42),
                    QPointF(scene.Width() * 0.5, scene.Height() * 0.22),
                    QPointF(scene.Width() * 0.1, scene.Height() * 0.36),
                    scene.Height() * 0.26,
                    46,
                    64,
                    kStripedSchoolBackdrop.tones.middle,
                    0.6};
    fish.School(striped, plan, random);
    // Particles, bubbles and the vignette go over the fish. The bubbles stay in the upper 60%.
    scene.Particles(160, 0.8);
    scene.Bubbles(10, QRectF(0, 0, scene.Width(), scene.Height() * 0.6), 4);
    scene.Vignette(0.55);
}

}  // namespace torvella::painter
