// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/WreckSchoolPicture.h"

#include <QPainter>
#include <QPolygonF>

#include "painter/FishPainter.h"
#include "painter/Random.h"
#include "painter/Reef.h"
#include "painter/Scene.h"
#include "painter/Wreck.h"

namespace torvella::painter {

namespace {

// Fusiliers: small blue fish with a yellow stripe running into a yellow tail.
FishLook fusilier() {
    FishLook look{QColor(40, 90, 160), QColor(200, 226, 240), QColor(250, 210, 40, 220)};
    look.depth = 0.3;
    look.streaks = {{-0.1, 0.16, QColor(250, 214, 50)}};
    return look;
}

SchoolPlan schoolAround(const Scene& scene, int count, const QColor& water) {
    return {QPointF(scene.width() * 1.1, scene.height() * 0.46),
            QPointF(scene.width() * 0.5, scene.height() * 0.2),
            QPointF(-scene.width() * 0.1, scene.height() * 0.36),
            scene.height() * 0.26,
            count,
            20,
            water,
            0.6};
}

}  // namespace

WreckSchoolPicture::WreckSchoolPicture()
    : Artwork(QStringLiteral("construction-building-6.jpg"), QSize(265, 418)) {}

void WreckSchoolPicture::paint(QPainter& painter, Random& random) const {
    Scene scene(painter, random, size());
    const WaterTones tones = Palette::openWater();
    const double width = scene.width();
    const double height = scene.height();
    scene.water(tones, 0.45);
    scene.lightRays(0.45, 9, 0.24);
    scene.softLayer(4, 0.7, [&](QPainter& layer) {
        Wreck far(layer, random, scene.noise());
        far.beam(QPointF(width * 0.15, height * 0.9), QPointF(width * 0.05, height * 0.3), 8);
        far.beam(QPointF(-10, height * 0.42), QPointF(width * 0.3, height * 0.4), 5);
    });
    scene.haze(tones, 0.4);
    FishPainter fish(painter);
    fish.school(fusilier(), schoolAround(scene, 50, tones.middle), random);
    Reef reef(painter, random, scene.noise());
    Wreck wreck(painter, random, scene.noise());
    const QPointF foot(width * 0.64, height * 1.02);
    const QPointF top(width * 0.34, height * 0.04);
    painter.setPen(QPen(QColor(40, 30, 30, 160), 1.4));
    painter.drawLine(top, QPointF(-10, height * 0.8));
    painter.drawLine(top, QPointF(width + 10, height * 0.75));
    const QPainterPath mast = wreck.beam(foot, top, 20);
    const QLineF yard(QPointF(-width * 0.05, height * 0.4), QPointF(width * 0.8, height * 0.16));
    const QPainterPath crossbeam = wreck.beam(yard.p1(), yard.p2(), 12);
    const QLineF boom(QPointF(width * 0.52, height * 0.58), QPointF(width * 1.05, height * 0.74));
    const QPainterPath spar = wreck.beam(boom.p1(), boom.p2(), 10);
    reef.encrust(mast, 70, 12);
    reef.encrust(crossbeam, 40, 10);
    reef.encrust(spar, 30, 10);
    wreck.overgrow(reef, yard, 12, 34);
    wreck.overgrow(reef, boom, 7, 30);
    wreck.overgrow(reef,
                   QLineF(QPointF(width * 0.44, height * 0.34), QPointF(width * 0.6, height * 0.9)),
                   10, 36);
    const QLineF deck(QPointF(-20, height * 0.82), QPointF(width + 20, height * 0.86));
    QPolygonF hull;
    hull << deck.p1() << deck.p2() << QPointF(width + 20, height + 20) << QPointF(-20, height + 20);
    wreck.rail(deck, 14);
    const QPainterPath plating = wreck.hull(hull, deck);
    reef.encrust(plating, 30, 14);
    scene.caustics(plating, 0.2, 24);
    wreck.overgrow(reef, deck, 18, 50);
    fish.school(fusilier(), schoolAround(scene, 40, tones.middle), random);
    scene.particles(90, 0.7);
    scene.bubbleColumn(QPointF(width * 0.2, height * 0.8), height * 0.5, 3);
    scene.vignette(0.55);
}

}  // namespace torvella::painter
