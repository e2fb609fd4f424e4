// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/RedWallPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "painter/Backdrop.h"
#include "painter/FishPainter.h"
#include "painter/Reef.h"
#include "painter/Scene.h"
#include "painter/Surface.h"
#include "random/Random.h"

namespace torvella::painter {

namespace {

const BackdropSettings kRedWallBackdrop{Palette::OpenWater(), Sunlight{0.75, 9, 0.22}};

const QColor kReds[] = {QColor(214, 34, 42), QColor(240, 70, 56), QColor(180, 20, 50),
                        QColor(250, 96, 80)};

// The wall is a closed region over the left side. Starting off-canvas, its right edge descends in
// steps of 30 to 60 pixels, each ending between 34 and 50 percent of the width, with control
// points pushed 5 to 20 pixels right. Once the edge passes the bottom margin, the path closes
// through the bottom-left corner.
QPainterPath wallOutline(const Scene& scene, Random& random) {
    QPainterPath wall;
    wall.moveTo(-10, -10);
    double y = -10;
    double x = scene.Width() * 0.42;
    wall.lineTo(x, y);
    while (y < scene.Height() + 10) {
        const double step = random.Between(30, 60);
        const double next = scene.Width() * random.Between(0.34, 0.5);
        wall.cubicTo(QPointF(x + random.Between(5, 20), y + step * 0.3),
                     QPointF(next + random.Between(5, 20), y + step * 0.7),
                     QPointF(next, y + step));
        x = next;
        y += step;
    }
    wall.lineTo(-10, scene.Height() + 10);
    wall.closeSubpath();
    return wall;
}

// The wall is filled with the noise surface and sprinkled with pores. Then 14 corals are placed,
// clipped to the wall: fan corals at even indices and branch corals at odd ones, cycling through
// the four reds. restore removes the clip before anything else is drawn.
void paintWall(Scene& scene, Reef& reef, const QPainterPath& wall) {
    SurfaceStyle coral{QColor(90, 8, 20), QColor(222, 52, 50)};
    coral.scale = 9.0;
    coral.contrast = 1.3;
    coral.topLight = 0.2;
    coral.bottomShade = 0.5;
    coral.cracks = 0.4;
    coral.crackScale = 30.0;
    Surface::Fill(scene.Painter(), wall, scene.NoiseField(), coral);
    reef.Pores(wall, 500, QColor(220, 50, 50), 1.6);
    Random& random = scene.RandomStream();
    scene.Painter().save();
    scene.Painter().setClipPath(wall);
    for (int index = 0; index < 14; ++index) {
        const QPointF at(random.Between(-10, scene.Width() * 0.4),
                         random.Between(20, scene.Height() + 20));
        if (index % 2 == 0) {
            reef.FanCoral(at, random.Between(40, 70), Palette::Light(kReds[index % 4], 0.15));
        } else {
            reef.BranchCoral(at, random.Between(30, 50), kReds[index % 4], random.Around(0.3, 0.3));
        }
    }
    scene.Painter().restore();
}

// One growth is placed in each sixteenth of the height, jittered within its band. For each, the
// code walks right from x = 0 in 2-pixel steps while still inside the wall to find the edge, then
// plants the coral 4 pixels inside it. Indices divisible by three get fan coral and the rest get
// soft coral. No clip is set, so growth spills over the edge into the water.
void paintEdgeGrowth(Scene& scene, Reef& reef, const QPainterPath& wall) {
    Random& random = scene.RandomStream();
    for (int index = 0; index < 16; ++index) {
        const double y = scene.Height() * (index + random.Unit()) / 16;
        double x = 0;
        while (wall.contains(QPointF(x + 2, y)) && x < scene.Width()) {
            x += 2;
        }
        const QColor tone = kReds[index % 4];
        if (index % 3 == 0) {
            reef.FanCoral(QPointF(x - 4, y), random.Between(40, 70), Palette::Light(tone, 0.1));
        } else {
            reef.SoftCoral(QPointF(x - 4, y), random.Between(34, 54), tone);
        }
    }
}

FishLook silverFish() {
    FishLook look{QColor(96, 120, 142), QColor(240, 244, 248), QColor(200, 210, 220, 140)};
    look.depth = 0.3;
    look.sheen = 1.0;
    look.streaks = {{-0.02, 0.05, QColor(255, 255, 255, 150)}};
    return look;
}

}  // namespace

RedWallPicture::RedWallPicture() : Artwork(GameArt::kBuildings[4]) {}

// Layers are painted back to front: backdrop, wall, edge growth, caustics, a faint far school on a
// soft layer, then the nearer, larger school, the particles and the vignette. The outline and both
// schools draw from random, so changing the draws of any earlier step alters every later one.
void RedWallPicture::Paint(QPainter& painter, Random& random) const {
    Scene scene(painter, random, Size());
    const double width = scene.Width();
    const double height = scene.Height();
    Backdrop(scene, kRedWallBackdrop).Paint();
    Reef reef(painter, random, scene.NoiseField());
    const QPainterPath wall = wallOutline(scene, random);
    paintWall(scene, reef, wall);
    paintEdgeGrowth(scene, reef, wall);
    scene.Caustics(wall, 0.2, 20);
    FishPainter fish(painter);
    scene.SoftLayer(2, 1.0, [&](QPainter& layer) {
        FishPainter far(layer);
        far.School(silverFish(),
                   {QPointF(width * 1.1, height * 0.3), QPointF(width * 0.8, height * 0.25),
                    QPointF(width * 0.5, height * 0.32), height * 0.4, 140, 14,
                    kRedWallBackdrop.tones.middle, 0.7},
                   random);
    });
    fish.School(silverFish(),
                {QPointF(width * 1.15, height * 0.62), QPointF(width * 0.8, height * 0.5),
                 QPointF(width * 0.45, height * 0.56), height * 0.75, 230, 22,
                 kRedWallBackdrop.tones.middle, 0.5},
                random);
    scene.Particles(70, 0.7);
    scene.Vignette(0.55);
}

}  // namespace torvella::painter
