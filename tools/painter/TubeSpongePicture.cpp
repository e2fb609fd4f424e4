#include "TubeSpongePicture.h"

#include <QPainter>

#include "FishPainter.h"
#include "Random.h"
#include "Reef.h"
#include "Scene.h"

namespace torvella::painter {

TubeSpongePicture::TubeSpongePicture()
    : Picture(QStringLiteral("overview-cons-center.jpg"), QSize(270, 418)) {}

void TubeSpongePicture::paint(QPainter& painter, Random& random) const {
    Scene scene(painter, random, size());
    const WaterTones tones = Palette::openWater();
    scene.water(tones, 0.6);
    scene.lightRays(0.6, 9, 0.22);
    scene.softLayer(5, 1.0, [&](QPainter& layer) {
        Reef far(layer, random);
        far.clutter(QRectF(0, scene.height() * 0.68, scene.width(), scene.height() * 0.12), 14, 60);
    });
    scene.haze(tones, 0.35);
    Reef reef(painter, random);
    reef.ground(QRectF(0, scene.height() * 0.84, scene.width(), scene.height() * 0.16),
                QColor(86, 80, 92), 14);
    const QColor pink(232, 112, 168);
    struct Tube {
        double x, height, width, lean;
    };
    const Tube tubes[] = {{0.22, 0.42, 30, -0.08},
                          {0.75, 0.36, 28, 0.1},
                          {0.38, 0.58, 40, -0.03},
                          {0.6, 0.5, 38, 0.05},
                          {0.5, 0.3, 30, 0.0}};
    for (const Tube& tube : tubes) {
        const QPointF base(tube.x * scene.width(), scene.height() * 0.93);
        scene.contactShadow(QRectF(base.x() - tube.width, base.y() - 6, tube.width * 2, 14), 0.6);
        reef.tubeSponge(base, tube.height * scene.height(), tube.width, tube.lean, pink);
    }
    FishPainter fish(painter);
    FishLook dark{QColor(28, 30, 44), QColor(78, 82, 98), QColor(36, 38, 52)};
    dark.depth = 0.42;
    fish.paint(dark, {QPointF(scene.width() * 0.62, scene.height() * 0.2), 78, -6, true});
    fish.paint(dark, {QPointF(scene.width() * 0.3, scene.height() * 0.3), 60, -4, true});
    scene.particles(90, 0.8);
    scene.bubbleColumn(QPointF(scene.width() * 0.86, scene.height() * 0.8), scene.height() * 0.6,
                       4);
    scene.vignette(0.6);
}

}  // namespace torvella::painter
