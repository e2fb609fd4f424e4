// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/BannerfishPicture.h"

#include <QPainter>

#include "painter/Backdrop.h"
#include "painter/FishPainter.h"
#include "painter/Reef.h"
#include "painter/Scene.h"
#include "random/Random.h"

namespace torvella::painter {

namespace {

// The sun is at 0.4 of the width with 9 rays, and the haze is 0.45. The far layer has no beams,
// only a bank of 24 shapes in the band from 70% to 80% of the height. The ground band starts at
// 86% and reaches the bottom across the full width.
const BackdropSettings kBannerfishBackdrop{
    Palette::OpenWater(), Sunlight{0.4, 9, 0.24}, 0.45,
    FarLayer{4, 1.0, {}, FarBank{{0.7, 0.1}, 24, 40}},
    ReefGround{{0.86, 0.14}, QColor(104, 94, 104), 12, 0.3, 26}};

// White disc-shaped body crossed by two broad black bands, yellow fins and a long white pennant.
FishLook bannerfish() {
    const QColor black(18, 18, 22);
    FishLook look{QColor(232, 232, 226), QColor(252, 252, 248), QColor(250, 212, 40)};
    look.depth = 0.86;
    look.tail = FishTail::Square;
    look.dorsalSail = 0.14;
    look.analSail = 0.16;
    look.pennant = 0.62;
    look.eyeRadius = 0.04;
    look.bands = {{0.21, 0.17, black, Qt::transparent, 0.0, 0.22, 0.0},
                  {-0.13, 0.17, black, Qt::transparent, 0.0, 0.25, 0.02}};
    return look;
}

}  // namespace

BannerfishPicture::BannerfishPicture() : Artwork(GameArt::kBuildings[1]) {}

void BannerfishPicture::Paint(QPainter& painter, Random& random) const {
    Scene scene(painter, random, Size());
    const double width = scene.Width();
    const double height = scene.Height();
    Backdrop(scene, kBannerfishBackdrop).Paint();
    Reef reef(painter, random, scene.NoiseField());
    const QColor pink(252, 104, 172);
    // For each tube, x and height are fractions of the picture, width is in scene units, and lean
    // tilts it. Each base sits at 96% of the height.
    const TubePlace tubes[] = {{0.2, 0.3, 30, -0.1},
                               {0.8, 0.26, 28, 0.12},
                               {0.38, 0.4, 36, -0.04},
                               {0.62, 0.34, 34, 0.06},
                               {0.5, 0.22, 30, 0.0}};
    for (const TubePlace& tube : tubes) {
        const QPointF base(tube.x * width, height * 0.96);
        // The shadow is painted before the sponge, so the sponge covers its middle. It is twice
        // the tube's width and 16 units tall, centred on the base.
        scene.ContactShadow(QRectF(base.x() - tube.width, base.y() - 8, tube.width * 2, 16), 0.7);
        reef.TubeSponge(base, tube.height * height, tube.width, tube.lean, pink);
    }
    // The tufts take their places from the random stream after the backdrop and sponges have drawn
    // from it. Each lands at a random x, between 96% and 100% of the height.
    for (int tuft = 0; tuft < 6; ++tuft) {
        reef.AlgaeTuft(QPointF(random.Between(0, width), height * random.Between(0.96, 1.0)),
                       random.Between(16, 26), QColor(120, 160, 84));
    }
    FishPainter fish(painter);
    // Both fish are painted after the reef so they sit in front. The second is smaller, 86 against
    // 104, and lower.
    fish.Paint(bannerfish(), {QPointF(width * 0.36, height * 0.3), 104, -3, true});
    fish.Paint(bannerfish(), {QPointF(width * 0.68, height * 0.47), 86, 4, true});
    scene.Particles(80, 0.8);
    scene.BubbleColumn(QPointF(width * 0.12, height * 0.75), height * 0.4, 3);
    scene.Vignette(0.55);
}

}  // namespace torvella::painter
