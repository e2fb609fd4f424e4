#include "CoralPolypsPicture.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "Random.h"
#include "Reef.h"
#include "Scene.h"

namespace torvella::painter {

namespace {

void polyp(QPainter& painter, Random& random, QPointF centre, double radius) {
    const QColor orange(250, 140, 30);
    painter.setPen(Qt::NoPen);
    const int tentacles = 16;
    for (int index = 0; index < tentacles; ++index) {
        const double angle = 2 * std::numbers::pi * index / tentacles + random.around(0, 0.1);
        const QPointF tip = centre + QPointF(std::cos(angle), std::sin(angle) * 0.7) * radius;
        painter.setPen(QPen(QColor(255, 190, 80, 220), radius * 0.16, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre, tip);
    }
    QRadialGradient mouth(centre, radius * 0.45);
    mouth.setColorAt(0.0, QColor(120, 40, 10));
    mouth.setColorAt(1.0, orange);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mouth);
    painter.drawEllipse(centre, radius * 0.45, radius * 0.32);
}

}  // namespace

CoralPolypsPicture::CoralPolypsPicture()
    : Picture(QStringLiteral("ressource-ress-2.jpg"), QSize(640, 480)) {}

void CoralPolypsPicture::paint(QPainter& painter, Random& random) const {
    Scene scene(painter, random, size());
    scene.water(Palette::darkWater(), 0.3);
    scene.lightRays(0.3, 6, 0.15);
    Reef reef(painter, random);
    const QRectF spongeBox(-60, scene.height() * 0.25, scene.width() + 120, scene.height());
    const QPainterPath sponge = Reef::blob(spongeBox, random, 0.05, 12);
    QRadialGradient red(QPointF(scene.width() * 0.4, scene.height() * 0.35), scene.width() * 0.8);
    red.setColorAt(0.0, QColor(210, 50, 48));
    red.setColorAt(1.0, QColor(80, 10, 20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(red);
    painter.drawPath(sponge);
    reef.speckle(sponge, 2500, QColor(190, 40, 40), 3.0);
    for (int index = 0; index < 40; ++index) {
        const double y = random.between(scene.height() * 0.32, scene.height() * 1.0);
        const double x = random.between(0, scene.width());
        polyp(painter, random, QPointF(x, y), 12 + 28 * (y / scene.height()));
    }
    scene.particles(100, 0.6);
    scene.vignette(0.6);
}

}  // namespace torvella::painter
