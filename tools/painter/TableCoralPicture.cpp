#include "TableCoralPicture.h"

#include <QPainter>
#include <QRadialGradient>

#include "Random.h"
#include "Reef.h"
#include "Scene.h"

namespace torvella::painter {

TableCoralPicture::TableCoralPicture()
    : Picture(QStringLiteral("construction-building-4.jpg"), QSize(235, 367)) {}

void TableCoralPicture::paint(QPainter& painter, Random& random) const {
    Scene scene(painter, random, size());
    const WaterTones tones = Palette::openWater();
    scene.water(tones, 0.5);
    scene.lightRays(0.5, 8, 0.22);
    Reef reef(painter, random);
    reef.ground(QRectF(0, scene.height() * 0.78, scene.width(), scene.height() * 0.22),
                QColor(92, 84, 92), 16);
    reef.clutter(QRectF(0, scene.height() * 0.82, scene.width(), scene.height() * 0.16), 10, 60);
    const QRectF plate(scene.width() * 0.05, scene.height() * 0.44, scene.width() * 0.9, 50);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 200, 190));
    painter.drawRect(QRectF(scene.width() * 0.45, plate.center().y(), 22, scene.height() * 0.3));
    QRadialGradient white(plate.center() - QPointF(0, 15), plate.width() * 0.6);
    white.setColorAt(0.0, QColor(250, 250, 244));
    white.setColorAt(1.0, QColor(170, 180, 185));
    painter.setBrush(white);
    painter.drawEllipse(plate);
    scene.particles(70, 0.7);
    scene.vignette(0.55);
}

}  // namespace torvella::painter
