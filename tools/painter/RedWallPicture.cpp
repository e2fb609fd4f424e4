#include "RedWallPicture.h"

#include <QPainter>
#include <QPainterPath>

#include "FishPainter.h"
#include "Random.h"
#include "Reef.h"
#include "Scene.h"

namespace torvella::painter {

RedWallPicture::RedWallPicture()
    : Picture(QStringLiteral("construction-building-5.jpg"), QSize(237, 360)) {}

void RedWallPicture::paint(QPainter& painter, Random& random) const {
    Scene scene(painter, random, size());
    const WaterTones tones = Palette::openWater();
    scene.water(tones, 0.7);
    scene.lightRays(0.7, 8, 0.2);
    QPainterPath wall;
    wall.moveTo(-10, -10);
    wall.lineTo(scene.width() * 0.4, -10);
    wall.quadTo(scene.width() * 0.5, scene.height() * 0.5, scene.width() * 0.42,
                scene.height() + 10);
    wall.lineTo(-10, scene.height() + 10);
    wall.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(160, 30, 40));
    painter.drawPath(wall);
    Reef reef(painter, random);
    reef.speckle(wall, 1500, QColor(190, 50, 50), 4);
    FishLook silver{QColor(120, 140, 160), QColor(235, 240, 245), QColor(190, 200, 210, 160)};
    silver.depth = 0.3;
    FishPainter fish(painter);
    SchoolPlan plan{QRectF(scene.width() * 0.45, scene.height() * 0.1, scene.width() * 0.55,
                           scene.height() * 0.8),
                    200,
                    20,
                    10,
                    false,
                    tones.middle,
                    0.6};
    fish.school(silver, plan, random);
    scene.particles(60, 0.7);
    scene.vignette(0.55);
}

}  // namespace torvella::painter
