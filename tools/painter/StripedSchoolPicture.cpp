#include "StripedSchoolPicture.h"

#include <QPainter>

#include "FishPainter.h"
#include "Random.h"
#include "Reef.h"
#include "Scene.h"

namespace torvella::painter {

StripedSchoolPicture::StripedSchoolPicture()
    : Picture(QStringLiteral("overview-ress-center.jpg"), QSize(640, 480)) {}

void StripedSchoolPicture::paint(QPainter& painter, Random& random) const {
    Scene scene(painter, random, size());
    const WaterTones tones = Palette::openWater();
    scene.water(tones, 0.4);
    scene.lightRays(0.4, 12, 0.22);
    scene.softLayer(6, 1.0, [&](QPainter& layer) {
        Reef far(layer, random);
        far.clutter(QRectF(0, scene.height() * 0.6, scene.width(), scene.height() * 0.12), 26, 80);
    });
    scene.haze(tones, 0.3);
    Reef reef(painter, random);
    reef.ground(QRectF(0, scene.height() * 0.76, scene.width(), scene.height() * 0.24),
                QColor(96, 86, 92), 24);
    reef.clutter(QRectF(0, scene.height() * 0.8, scene.width(), scene.height() * 0.18), 22, 110);
    FishLook striped{QColor(222, 176, 30), QColor(252, 236, 150), QColor(240, 200, 60, 210)};
    striped.depth = 0.34;
    striped.streaks = {{-0.22, 0.07, QColor(150, 215, 250)},
                       {-0.05, 0.07, QColor(150, 215, 250)},
                       {0.12, 0.06, QColor(150, 215, 250)}};
    FishPainter fish(painter);
    SchoolPlan plan{QRectF(scene.width() * 0.12, scene.height() * 0.18, scene.width() * 0.76,
                           scene.height() * 0.42),
                    46,
                    64,
                    -5,
                    true,
                    tones.middle,
                    0.6};
    fish.school(striped, plan, random);
    scene.particles(160, 0.8);
    scene.bubbles(10, QRectF(0, 0, scene.width(), scene.height() * 0.6), 4);
    scene.vignette(0.55);
}

}  // namespace torvella::painter
