#include "ClownfishPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "FishPainter.h"
#include "Random.h"
#include "Scene.h"

namespace torvella::painter {

namespace {

void tentacle(QPainter& painter, Random& random, QPointF base, double length, double angle,
              double thickness) {
    const QPointF tip = base + QPointF(std::sin(angle), -std::cos(angle)) * length;
    const QPointF bend =
        base + QPointF(std::sin(angle + random.around(0, 0.5)), -std::cos(angle)) * length * 0.5;
    QPainterPath stroke;
    stroke.moveTo(base);
    stroke.quadTo(bend, tip);
    QLinearGradient tone(base, tip);
    tone.setColorAt(0.0, QColor(150, 120, 110));
    tone.setColorAt(0.7, QColor(200, 170, 150));
    tone.setColorAt(0.88, QColor(170, 80, 190));
    tone.setColorAt(1.0, QColor(200, 110, 230));
    painter.setPen(QPen(QBrush(tone), thickness, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(stroke);
}

void tentacleBed(QPainter& painter, Random& random, QSizeF area, int count, double top) {
    for (int index = 0; index < count; ++index) {
        const QPointF base(random.between(-20, area.width() + 20),
                           random.between(area.height() * top, area.height() + 20));
        tentacle(painter, random, base, random.between(50, 110), random.around(0, 0.6),
                 random.between(9, 15));
    }
}

}  // namespace

ClownfishPicture::ClownfishPicture()
    : Picture(QStringLiteral("ressource-anemon.jpg"), QSize(640, 427)) {}

void ClownfishPicture::paint(QPainter& painter, Random& random) const {
    Scene scene(painter, random, size());
    scene.water(Palette::openWater(), 0.5);
    scene.lightRays(0.5, 8, 0.16);
    tentacleBed(painter, random, size(), 180, 0.35);
    FishLook clown{QColor(240, 100, 10), QColor(255, 150, 50), QColor(245, 120, 30)};
    clown.finEdge = QColor(10, 10, 10);
    clown.tail = FishTail::Rounded;
    clown.depth = 0.44;
    clown.bands = {{0.27, 0.08, QColor(250, 250, 250), QColor(10, 10, 10), 0.02, 0.0},
                   {0.02, 0.1, QColor(250, 250, 250), QColor(10, 10, 10), 0.02, -0.05},
                   {-0.3, 0.05, QColor(250, 250, 250), QColor(10, 10, 10), 0.02, 0.0}};
    FishPainter fish(painter);
    fish.paint(clown, {QPointF(scene.width() * 0.48, scene.height() * 0.4), 230, -4, false});
    tentacleBed(painter, random, size(), 70, 0.75);
    scene.particles(100, 0.6);
    scene.vignette(0.55);
}

}  // namespace torvella::painter
