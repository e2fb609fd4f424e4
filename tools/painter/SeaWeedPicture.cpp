#include "SeaWeedPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "Random.h"
#include "Reef.h"
#include "Scene.h"

namespace torvella::painter {

namespace {

void frond(QPainter& painter, Random& random, QPointF from, double angle, double length,
           double thickness, int depth, const QColor& color) {
    const QPointF bend(std::sin(angle + random.around(0.0, 0.3)) * length * 0.5,
                       -std::cos(angle) * length * 0.5);
    const QPointF to = from + QPointF(std::sin(angle) * length, -std::cos(angle) * length);
    QPainterPath stem;
    stem.moveTo(from);
    stem.quadTo(from + bend, to);
    const QColor tone = Palette::light(color, 0.08 * (4 - depth));
    painter.setPen(QPen(tone, thickness, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(stem);
    if (depth == 0) {
        return;
    }
    for (int side = -1; side <= 1; side += 2) {
        frond(painter, random, to, angle + side * random.between(0.3, 0.6), length * 0.72,
              thickness * 0.7, depth - 1, color);
    }
}

}  // namespace

SeaWeedPicture::SeaWeedPicture()
    : Picture(QStringLiteral("ressource-ress-0.jpg"), QSize(640, 480)) {}

void SeaWeedPicture::paint(QPainter& painter, Random& random) const {
    Scene scene(painter, random, size());
    const WaterTones tones = Palette::darkWater();
    scene.water(tones, 0.5);
    scene.lightRays(0.5, 7, 0.12);
    scene.softLayer(8, 0.7, [&](QPainter& layer) {
        for (int index = 0; index < 6; ++index) {
            frond(layer, random, QPointF(random.between(0, scene.width()), scene.height()),
                  random.around(0.0, 0.2), 120, 10, 5, QColor(20, 70, 40));
        }
    });
    const QColor green(58, 150, 62);
    for (int index = 0; index < 5; ++index) {
        const QPointF base(scene.width() * (0.12 + 0.19 * index) + random.around(0, 20),
                           scene.height() + 10);
        frond(painter, random, base, random.around(0.0, 0.15), random.between(110, 150), 12, 5,
              green);
    }
    scene.particles(120, 0.6);
    scene.bubbleColumn(QPointF(scene.width() * 0.7, scene.height() * 0.9), scene.height() * 0.8, 4);
    scene.vignette(0.7);
}

}  // namespace torvella::painter
