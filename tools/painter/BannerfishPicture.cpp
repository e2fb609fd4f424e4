#include "BannerfishPicture.h"

#include <QPainter>

#include "FishPainter.h"
#include "Random.h"
#include "Reef.h"
#include "Scene.h"

namespace torvella::painter {

BannerfishPicture::BannerfishPicture()
    : Picture(QStringLiteral("construction-building-2.jpg"), QSize(272, 420)) {}

void BannerfishPicture::paint(QPainter& painter, Random& random) const {
    Scene scene(painter, random, size());
    const WaterTones tones = Palette::openWater();
    scene.water(tones, 0.4);
    scene.lightRays(0.4, 8, 0.22);
    Reef reef(painter, random);
    reef.ground(QRectF(0, scene.height() * 0.86, scene.width(), scene.height() * 0.14),
                QColor(86, 80, 92), 12);
    const QColor pink(230, 110, 170);
    reef.tubeSponge(QPointF(scene.width() * 0.3, scene.height() * 0.95), 150, 34, -0.05, pink);
    reef.tubeSponge(QPointF(scene.width() * 0.7, scene.height() * 0.95), 120, 30, 0.08, pink);
    reef.tubeSponge(QPointF(scene.width() * 0.5, scene.height() * 0.97), 180, 40, 0.0, pink);
    FishLook banner{QColor(236, 236, 228), QColor(250, 250, 246), QColor(245, 210, 50)};
    banner.depth = 0.9;
    banner.tail = FishTail::Square;
    banner.dorsalSail = 0.12;
    banner.analSail = 0.16;
    banner.pennant = 0.6;
    banner.bands = {{0.2, 0.16, QColor(20, 20, 24), Qt::transparent, 0.0, 0.25},
                    {-0.14, 0.18, QColor(20, 20, 24), Qt::transparent, 0.0, 0.25}};
    FishPainter fish(painter);
    fish.paint(banner, {QPointF(scene.width() * 0.35, scene.height() * 0.28), 100, -2, true});
    fish.paint(banner, {QPointF(scene.width() * 0.66, scene.height() * 0.45), 84, 3, true});
    scene.particles(80, 0.8);
    scene.vignette(0.55);
}

}  // namespace torvella::painter
