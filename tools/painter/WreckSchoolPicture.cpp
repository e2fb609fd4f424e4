#include "WreckSchoolPicture.h"

#include <QPainter>

#include "FishPainter.h"
#include "Random.h"
#include "Reef.h"
#include "Scene.h"

namespace torvella::painter {

WreckSchoolPicture::WreckSchoolPicture()
    : Picture(QStringLiteral("construction-building-6.jpg"), QSize(265, 418)) {}

void WreckSchoolPicture::paint(QPainter& painter, Random& random) const {
    Scene scene(painter, random, size());
    const WaterTones tones = Palette::openWater();
    scene.water(tones, 0.5);
    scene.lightRays(0.5, 8, 0.22);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(80, 60, 56));
    painter.drawRect(QRectF(scene.width() * 0.4, scene.height() * 0.15, 26, scene.height()));
    painter.drawRect(QRectF(scene.width() * 0.1, scene.height() * 0.4, scene.width() * 0.8, 18));
    Reef reef(painter, random);
    reef.clutter(QRectF(0, scene.height() * 0.75, scene.width(), scene.height() * 0.25), 20, 60);
    FishLook anthias{QColor(240, 120, 80), QColor(255, 190, 150), QColor(250, 150, 110, 180)};
    anthias.depth = 0.34;
    FishPainter fish(painter);
    SchoolPlan plan{QRectF(scene.width() * 0.05, scene.height() * 0.1, scene.width() * 0.9,
                           scene.height() * 0.5),
                    70,
                    22,
                    -5,
                    true,
                    tones.middle,
                    0.6};
    fish.school(anthias, plan, random);
    scene.particles(80, 0.7);
    scene.vignette(0.55);
}

}  // namespace torvella::painter
