// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/TubeSpongePicture.h"

#include <QPainter>

#include "painter/Backdrop.h"
#include "painter/FishPainter.h"
#include "painter/Reef.h"
#include "painter/Scene.h"
#include "random/Random.h"

namespace torvella::painter {

namespace {

// These settings are read again below, where the far sponges mix their colour with its middle
// tone, so changing this palette also shifts them.
const BackdropSettings kTubeSpongeBackdrop{
    Palette::OpenWater(), Sunlight{0.55, 10, 0.24}, 0.45,
    FarLayer{4, 1.0, {}, FarBank{{0.66, 0.1}, 26, 40}},
    ReefGround{{0.84, 0.16}, QColor(104, 94, 104), 14, 0.5, 26}};

// Builds a new look on each call; both fish below use the same look and differ only in the second
// argument passed beside it.
FishLook darkFish() {
    FishLook look{QColor(20, 24, 38), QColor(62, 70, 92), QColor(26, 30, 46, 230)};
    look.depth = 0.44;
    look.eyeRadius = 0.04;
    look.sheen = 0.6;
    return look;
}

}  // namespace

TubeSpongePicture::TubeSpongePicture() : Artwork(GameArt::kConsCenter) {}

void TubeSpongePicture::Paint(QPainter& painter, Random& random) const {
    Scene scene(painter, random, Size());
    const double width = scene.Width();
    const double height = scene.Height();
    // Painted first, since every later call draws over what is already there.
    Backdrop(scene, kTubeSpongeBackdrop).Paint();
    // Reef draws from the same Random as the scene, so each call below takes numbers in turn;
    // reordering, adding or removing a call changes every later draw and so the whole picture.
    Reef reef(painter, random, scene.NoiseField());
    const QColor pink(252, 104, 172);
    const QColor farPink = Palette::Mix(pink, kTubeSpongeBackdrop.tones.middle, 0.45);
    // The back row is rooted higher, at 88% of the height, and is drawn first so the front row,
    // rooted at 95%, covers it.
    const TubePlace back[] = {
        {0.12, 0.3, 22, -0.06}, {0.86, 0.26, 20, 0.08}, {0.7, 0.36, 24, 0.04}};
    for (const TubePlace& tube : back) {
        reef.TubeSponge(QPointF(tube.x * width, height * 0.88), tube.height * height, tube.width,
                        tube.lean, farPink);
    }
    const TubePlace front[] = {{0.36, 0.6, 40, -0.04},
                               {0.58, 0.52, 38, 0.05},
                               {0.2, 0.42, 32, -0.1},
                               {0.78, 0.4, 32, 0.1},
                               {0.47, 0.34, 32, 0.0}};
    for (const TubePlace& tube : front) {
        const QPointF base(tube.x * width, height * 0.95);
        // The shadow goes down before the sponge so the sponge sits over it; for a tube of width
        // 40 it is an 80 by 16 rectangle centred on the base.
        scene.ContactShadow(QRectF(base.x() - tube.width, base.y() - 8, tube.width * 2, 16), 0.7);
        reef.TubeSponge(base, tube.height * height, tube.width, tube.lean, pink);
    }
    // Seven tufts at a random x in [0, width) along the bottom twentieth, each with a size between
    // 18 and 30, drawn after the sponges so they lie over their feet.
    for (int tuft = 0; tuft < 7; ++tuft) {
        reef.AlgaeTuft(QPointF(random.Between(0, width), height * random.Between(0.95, 1.0)),
                       random.Between(18, 30), QColor(120, 160, 84));
    }
    FishPainter fish(painter);
    fish.Paint(darkFish(), {QPointF(width * 0.64, height * 0.17), 82, -7, true});
    fish.Paint(darkFish(), {QPointF(width * 0.3, height * 0.27), 62, -3, true});
    // Particles, bubbles and the vignette come last so they lie over the whole scene.
    scene.Particles(90, 0.8);
    scene.BubbleColumn(QPointF(width * 0.9, height * 0.78), height * 0.55, 3.5);
    scene.Vignette(0.6);
}

}  // namespace torvella::painter
