#include "AngelfishWreckPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "FishPainter.h"
#include "Random.h"
#include "Reef.h"
#include "Scene.h"

namespace torvella::painter {

AngelfishWreckPicture::AngelfishWreckPicture()
    : Picture(QStringLiteral("construction-building-1.jpg"), QSize(499, 323)) {}

void AngelfishWreckPicture::paint(QPainter& painter, Random& random) const {
    Scene scene(painter, random, size());
    const WaterTones tones = Palette::openWater();
    scene.water(tones, 0.3);
    scene.lightRays(0.3, 10, 0.2);
    QPainterPath hull;
    hull.moveTo(-10, scene.height() * 0.45);
    hull.lineTo(scene.width() * 0.7, scene.height() * 0.62);
    hull.quadTo(scene.width() * 0.9, scene.height() * 0.7, scene.width() + 10,
                scene.height() * 0.95);
    hull.lineTo(scene.width() + 10, scene.height() + 10);
    hull.lineTo(-10, scene.height() + 10);
    hull.closeSubpath();
    QLinearGradient rust(0, scene.height() * 0.45, 0, scene.height());
    rust.setColorAt(0.0, QColor(120, 80, 60));
    rust.setColorAt(1.0, QColor(30, 20, 24));
    painter.setPen(Qt::NoPen);
    painter.setBrush(rust);
    painter.drawPath(hull);
    Reef reef(painter, random);
    reef.speckle(hull, 3000, QColor(140, 90, 80), 3);
    reef.clutter(QRectF(0, scene.height() * 0.55, scene.width(), scene.height() * 0.4), 40, 50);
    FishLook angel{QColor(30, 32, 40), QColor(64, 66, 76), QColor(34, 36, 46)};
    angel.depth = 0.85;
    angel.tail = FishTail::Square;
    angel.dorsalSail = 0.25;
    angel.analSail = 0.22;
    angel.patch = QColor(250, 210, 30);
    angel.patchCentre = QPointF(0.18, 0.08);
    angel.patchRadius = 0.1;
    FishPainter fish(painter);
    fish.paint(angel, {QPointF(scene.width() * 0.55, scene.height() * 0.38), 170, -3, true});
    scene.particles(100, 0.7);
    scene.vignette(0.55);
}

}  // namespace torvella::painter
