#include "BarrelSpongePicture.h"

#include <QPainter>

#include "Random.h"
#include "Reef.h"
#include "Scene.h"

namespace torvella::painter {

BarrelSpongePicture::BarrelSpongePicture()
    : Picture(QStringLiteral("construction-building-7.jpg"), QSize(237, 366)) {}

void BarrelSpongePicture::paint(QPainter& painter, Random& random) const {
    Scene scene(painter, random, size());
    const WaterTones tones = Palette::openWater();
    scene.water(tones, 0.5);
    scene.lightRays(0.5, 8, 0.22);
    Reef reef(painter, random);
    reef.ground(QRectF(0, scene.height() * 0.8, scene.width(), scene.height() * 0.2),
                QColor(92, 84, 92), 16);
    const QColor orange(236, 128, 40);
    reef.tubeSponge(QPointF(scene.width() * 0.7, scene.height() * 0.85), 110, 80, 0.05, orange);
    reef.tubeSponge(QPointF(scene.width() * 0.4, scene.height() * 0.95), 170, 130, -0.04, orange);
    scene.particles(70, 0.7);
    scene.vignette(0.55);
}

}  // namespace torvella::painter
