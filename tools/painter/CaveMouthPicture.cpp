#include "CaveMouthPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "Random.h"
#include "Reef.h"
#include "Scene.h"

namespace torvella::painter {

CaveMouthPicture::CaveMouthPicture()
    : Picture(QStringLiteral("construction-building-3.jpg"), QSize(510, 332)) {}

void CaveMouthPicture::paint(QPainter& painter, Random& random) const {
    Scene scene(painter, random, size());
    scene.water(Palette::openWater(), 0.5);
    scene.lightRays(0.5, 12, 0.35);
    QPainterPath rock;
    rock.addRect(scene.bounds().adjusted(-10, -10, 10, 10));
    const QRectF mouth(scene.width() * 0.18, scene.height() * 0.05, scene.width() * 0.64,
                       scene.height() * 0.6);
    rock = rock.subtracted(Reef::blob(mouth, random, 0.12, 14));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 24, 34));
    painter.drawPath(rock);
    Reef reef(painter, random);
    reef.speckle(rock, 2500, QColor(50, 56, 70), 3);
    for (int index = 0; index < 9; ++index) {
        const QPointF base(scene.width() * (0.1 + 0.1 * index), scene.height() * 0.98);
        reef.softCoral(base, random.between(90, 140),
                       index % 2 == 0 ? QColor(230, 110, 170) : QColor(180, 100, 220));
    }
    scene.particles(120, 0.7);
    scene.vignette(0.6);
}

}  // namespace torvella::painter
