// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/StripedSchoolPicture.h"

#include <QPainter>

#include "painter/FishPainter.h"
#include "painter/Random.h"
#include "painter/Reef.h"
#include "painter/Scene.h"

namespace torvella::painter {

StripedSchoolPicture::StripedSchoolPicture()
    : Artwork(QStringLiteral("overview-ress-center.jpg"), QSize(640, 480)) {}

void StripedSchoolPicture::paint(QPainter& painter, Random& random) const {
    Scene scene(painter, random, size());
    const WaterTones tones = Palette::openWater();
    scene.water(tones, 0.4);
    scene.lightRays(0.4, 12, 0.22);
    scene.softLayer(6, 1.0, [&](QPainter& layer) {
        Reef far(layer, random, scene.noise());
        far.bank(QRectF(0, scene.height() * 0.6, scene.width(), scene.height() * 0.12), 26, 80);
    });
    scene.haze(tones, 0.3);
    Reef reef(painter, random, scene.noise());
    const QPainterPath ground =
        reef.ground(QRectF(0, scene.height() * 0.7, scene.width(), scene.height() * 0.3),
                    QColor(110, 96, 100), 60);
    scene.caustics(ground, 0.45, 30);
    reef.bank(QRectF(0, scene.height() * 0.76, scene.width(), scene.height() * 0.22), 46, 100);
    const QColor yellow(255, 212, 30);
    FishLook striped{QColor(60, 100, 150), QColor(236, 242, 246), QColor(250, 206, 50, 220)};
    striped.depth = 0.33;
    striped.eyeRadius = 0.04;
    striped.streaks = {{-0.21, 0.13, yellow}, {0.0, 0.14, yellow}, {0.2, 0.1, yellow}};
    FishPainter fish(painter);
    SchoolPlan plan{QPointF(scene.width() * 0.95, scene.height() * 0.42),
                    QPointF(scene.width() * 0.5, scene.height() * 0.22),
                    QPointF(scene.width() * 0.1, scene.height() * 0.36),
                    scene.height() * 0.26,
                    46,
                    64,
                    tones.middle,
                    0.6};
    fish.school(striped, plan, random);
    scene.particles(160, 0.8);
    scene.bubbles(10, QRectF(0, 0, scene.width(), scene.height() * 0.6), 4);
    scene.vignette(0.55);
}

}  // namespace torvella::painter
