#include "GoldenSchoolPicture.h"

#include <QPainter>

#include "FishPainter.h"
#include "Random.h"
#include "Scene.h"

namespace torvella::painter {

GoldenSchoolPicture::GoldenSchoolPicture()
    : Picture(QStringLiteral("ressource-ress-1.jpg"), QSize(815, 522)) {}

void GoldenSchoolPicture::paint(QPainter& painter, Random& random) const {
    Scene scene(painter, random, size());
    const WaterTones tones = Palette::openWater();
    scene.water(tones, 0.55);
    scene.lightRays(0.55, 14, 0.2);
    FishLook golden{QColor(196, 140, 30), QColor(255, 222, 120), QColor(232, 176, 70, 170)};
    golden.depth = 0.4;
    golden.eyeRadius = 0.06;
    FishPainter fish(painter);
    SchoolPlan plan{QRectF(scene.width() * 0.05, scene.height() * 0.1, scene.width() * 0.9,
                           scene.height() * 0.8),
                    420,
                    30,
                    -8,
                    true,
                    tones.middle,
                    0.7};
    fish.school(golden, plan, random);
    scene.particles(200, 0.7);
    scene.vignette(0.55);
}

}  // namespace torvella::painter
