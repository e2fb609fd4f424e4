// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/ClownfishPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <vector>

#include "painter/FishPainter.h"
#include "painter/Random.h"
#include "painter/Ribbon.h"
#include "painter/Scene.h"

namespace torvella::painter {

namespace {

struct TentacleTone {
    QColor stem;
    QColor tip;
    double sway = 0.0;
};

void tentacle(QPainter& painter, Random& random, QPointF base, double length, double thickness,
              const TentacleTone& tone) {
    const double angle = tone.sway + random.around(0.0, 0.45);
    const QPointF tip = base + QPointF(std::sin(angle), -std::cos(angle)) * length;
    const QPointF bend = (base + tip) / 2 + QPointF(random.around(0.0, length * 0.3), 0);
    const QPainterPath finger = Ribbon::along(base, bend, tip, thickness, thickness * 0.75);
    const QColor stem = Palette::mix(tone.stem, QColor(230, 200, 120), random.between(0.0, 0.3));
    QLinearGradient body(base, tip);
    body.setColorAt(0.0, Palette::alpha(Palette::shade(stem, 0.85), 0.0));
    body.setColorAt(0.12, Palette::shade(stem, 0.7));
    body.setColorAt(0.3, Palette::shade(stem, 0.35));
    body.setColorAt(0.65, stem);
    body.setColorAt(0.84, Palette::mix(stem, tone.tip, 0.6));
    body.setColorAt(1.0, tone.tip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawPath(finger);
    painter.setPen(QPen(QColor(255, 240, 240, 70), thickness * 0.22, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath shine;
    shine.moveTo(Ribbon::pointAt(base, bend, tip, 0.35));
    shine.quadTo(bend + QPointF(-thickness * 0.2, 0), Ribbon::pointAt(base, bend, tip, 0.95));
    painter.drawPath(shine.translated(-thickness * 0.18, 0));
    QRadialGradient bulb(tip + QPointF(-thickness * 0.15, -thickness * 0.15), thickness * 0.55);
    bulb.setColorAt(0.0, Palette::light(tone.tip, 0.45));
    bulb.setColorAt(1.0, tone.tip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(bulb);
    painter.drawEllipse(tip, thickness * 0.42, thickness * 0.42);
}

void tentacleBed(QPainter& painter, Random& random, const QRectF& area, int count, double scale,
                 const TentacleTone& tone) {
    std::vector<QPointF> bases;
    bases.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        bases.emplace_back(random.between(area.left(), area.right()),
                           random.between(area.top(), area.bottom()));
    }
    std::sort(bases.begin(), bases.end(),
              [](QPointF left, QPointF right) { return left.y() < right.y(); });
    for (const QPointF& base : bases) {
        tentacle(painter, random, base, scale * random.between(0.7, 1.2),
                 scale * random.between(0.14, 0.2), tone);
    }
}

FishLook clownFish() {
    const QColor white(250, 250, 248);
    const QColor black(12, 10, 10);
    FishLook look{QColor(232, 92, 8), QColor(255, 150, 50), QColor(245, 120, 30)};
    look.finEdge = black;
    look.tail = FishTail::Rounded;
    look.depth = 0.46;
    look.eyeRadius = 0.045;
    look.bands = {{0.25, 0.09, white, black, 0.022, 0.0, 0.05},
                  {0.0, 0.11, white, black, 0.022, -0.06, -0.03},
                  {-0.31, 0.05, white, black, 0.02, 0.0, 0.0}};
    return look;
}

}  // namespace

ClownfishPicture::ClownfishPicture()
    : Artwork(QStringLiteral("ressource-anemon.jpg"), QSize(640, 427)) {}

void ClownfishPicture::paint(QPainter& painter, Random& random) const {
    Scene scene(painter, random, size());
    const WaterTones tones = Palette::openWater();
    scene.water(tones, 0.45);
    scene.lightRays(0.45, 9, 0.2);
    const QColor purple(186, 92, 220);
    const QColor stem(216, 184, 146);
    scene.softLayer(5, 1.0, [&](QPainter& layer) {
        tentacleBed(
            layer, random, QRectF(-20, scene.height() * 0.25, scene.width() + 40, 120), 140, 70,
            {Palette::mix(stem, tones.middle, 0.5), Palette::mix(purple, tones.middle, 0.4), 0.25});
    });
    QLinearGradient column(0, scene.height() * 0.45, 0, scene.height());
    column.setColorAt(0.0, Palette::alpha(QColor(70, 50, 40), 0.0));
    column.setColorAt(0.5, Palette::alpha(QColor(60, 40, 34), 0.8));
    column.setColorAt(1.0, QColor(30, 20, 20));
    painter.fillRect(QRectF(0, scene.height() * 0.45, scene.width(), scene.height() * 0.55),
                     column);
    tentacleBed(painter, random, QRectF(-20, scene.height() * 0.4, scene.width() + 40, 200), 150,
                95, {Palette::shade(stem, 0.15), purple, 0.3});
    FishPainter fish(painter);
    fish.paint(clownFish(), {QPointF(scene.width() * 0.46, scene.height() * 0.36), 220, -5, false});
    tentacleBed(painter, random, QRectF(-20, scene.height() * 0.66, scene.width() + 40, 180), 60,
                120, {stem, Palette::light(purple, 0.1), 0.35});
    scene.particles(90, 0.6);
    scene.bubbleColumn(QPointF(scene.width() * 0.8, scene.height() * 0.5), scene.height() * 0.5, 3);
    scene.vignette(0.6);
}

}  // namespace torvella::painter
