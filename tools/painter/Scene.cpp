// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "painter/Scene.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "painter/Blur.h"
#include "painter/Random.h"
#include "painter/Surface.h"

namespace torvella::painter {

Scene::Scene(QPainter& painter, Random& random, QSizeF size)
    : painter_(painter), random_(random), size_(size), noise_(random) {}

void Scene::water(const WaterTones& tones, double sunX) {
    QLinearGradient depth(0, 0, 0, height());
    depth.setColorAt(0.0, tones.surface);
    depth.setColorAt(0.45, tones.middle);
    depth.setColorAt(1.0, tones.deep);
    painter_.fillRect(bounds(), depth);

    const QPointF sun(sunX * width(), -0.15 * height());
    QRadialGradient glow(sun, std::max(width(), height()) * 0.9);
    glow.setColorAt(0.0, Palette::alpha(Palette::lightShaft(), 0.45));
    glow.setColorAt(0.5, Palette::alpha(Palette::lightShaft(), 0.10));
    glow.setColorAt(1.0, Palette::alpha(Palette::lightShaft(), 0.0));
    painter_.fillRect(bounds(), glow);
}

void Scene::lightRays(double sunX, int count, double strength) {
    const QPointF origin(sunX * width(), -0.35 * height());
    const double blur = std::max(2.0, width() / 90.0);
    softLayer(static_cast<int>(blur), 1.0, [&](QPainter& layer) {
        for (int index = 0; index < count; ++index) {
            const double angle = random_.around(0.0, 0.42);
            const double spread = random_.between(0.02, 0.07);
            const double topWidth = random_.between(2.0, 10.0);
            const double power = strength * random_.between(0.35, 1.0);
            ray(layer, origin, angle, topWidth, spread, power);
        }
    });
}

void Scene::ray(QPainter& target, QPointF origin, double angle, double topWidth, double spread,
                double strength) {
    const double length = height() * 1.6;
    const QPointF direction(std::sin(angle), std::cos(angle));
    const QPointF across(direction.y(), -direction.x());
    const QPointF end = origin + direction * length;
    const double endWidth = topWidth + length * spread;
    QPainterPath shaft;
    shaft.moveTo(origin + across * topWidth);
    shaft.lineTo(end + across * endWidth);
    shaft.lineTo(end - across * endWidth);
    shaft.lineTo(origin - across * topWidth);
    shaft.closeSubpath();
    QLinearGradient fade(origin, end);
    const QColor shaftColor = Palette::lightShaft();
    fade.setColorAt(0.0, Palette::alpha(shaftColor, strength));
    fade.setColorAt(0.35, Palette::alpha(shaftColor, strength * 0.7));
    fade.setColorAt(0.75, Palette::alpha(shaftColor, 0.0));
    target.save();
    target.setPen(Qt::NoPen);
    target.setBrush(fade);
    target.setCompositionMode(QPainter::CompositionMode_Plus);
    target.drawPath(shaft);
    target.restore();
}

void Scene::particles(int count, double brightness) {
    painter_.save();
    painter_.setPen(Qt::NoPen);
    for (int index = 0; index < count; ++index) {
        const QPointF at(random_.between(0, width()), random_.between(0, height()));
        const double depthFade = 1.0 - 0.6 * at.y() / height();
        const bool outOfFocus = random_.chance(0.12);
        const double radius = outOfFocus ? random_.between(2.0, 5.0) : random_.between(0.4, 1.4);
        const double opacity =
            brightness * depthFade * random_.between(0.25, 0.8) * (outOfFocus ? 0.35 : 1.0);
        QRadialGradient mote(at, radius);
        mote.setColorAt(0.0, Palette::alpha(Palette::particle(), opacity));
        mote.setColorAt(1.0, Palette::alpha(Palette::particle(), 0.0));
        painter_.setBrush(mote);
        painter_.drawEllipse(at, radius, radius);
    }
    painter_.restore();
}

void Scene::bubbles(int count, const QRectF& area, double largest) {
    for (int index = 0; index < count; ++index) {
        const QPointF at(random_.between(area.left(), area.right()),
                         random_.between(area.top(), area.bottom()));
        bubble(at, random_.between(largest * 0.2, largest));
    }
}

void Scene::bubbleColumn(QPointF start, double rise, double largest) {
    QPointF at = start;
    double radius = largest;
    while (at.y() > start.y() - rise && radius > 0.6) {
        bubble(at, radius);
        at += QPointF(random_.around(0.0, radius * 1.2), -random_.between(2.2, 4.5) * radius);
        radius *= random_.between(0.86, 1.02);
    }
}

void Scene::bubble(QPointF centre, double radius) {
    painter_.save();
    QRadialGradient body(centre, radius);
    body.setColorAt(0.0, QColor(200, 240, 255, 18));
    body.setColorAt(0.75, QColor(200, 240, 255, 40));
    body.setColorAt(1.0, QColor(230, 250, 255, 150));
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(body);
    painter_.drawEllipse(centre, radius, radius);
    const QPointF glint = centre + QPointF(-radius * 0.35, -radius * 0.4);
    painter_.setBrush(QColor(255, 255, 255, 190));
    painter_.drawEllipse(glint, radius * 0.22, radius * 0.18);
    painter_.restore();
}

void Scene::haze(const WaterTones& tones, double strength) {
    QLinearGradient fog(0, 0, 0, height());
    fog.setColorAt(0.0, Palette::alpha(tones.surface, strength));
    fog.setColorAt(0.5, Palette::alpha(tones.middle, strength));
    fog.setColorAt(1.0, Palette::alpha(tones.deep, strength));
    painter_.fillRect(bounds(), fog);
}

void Scene::vignette(double strength) {
    const QPointF centre(width() * 0.5, height() * 0.42);
    QRadialGradient edge(centre, std::hypot(width(), height()) * 0.62);
    edge.setColorAt(0.0, Palette::alpha(Palette::shadow(), 0.0));
    edge.setColorAt(0.6, Palette::alpha(Palette::shadow(), strength * 0.25));
    edge.setColorAt(1.0, Palette::alpha(Palette::shadow(), strength));
    painter_.fillRect(bounds(), edge);
}

void Scene::caustics(const QPainterPath& area, double strength, double scale) {
    const QRect box = area.boundingRect().toAlignedRect().intersected(bounds().toAlignedRect());
    if (box.isEmpty()) {
        return;
    }
    QImage glints(box.size(), QImage::Format_ARGB32_Premultiplied);
    const QColor shaft = Palette::lightShaft();
    for (int row = 0; row < box.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(glints.scanLine(row));
        const double y = box.top() + row;
        const double fade = 1.0 - static_cast<double>(row) / box.height();
        for (int column = 0; column < box.width(); ++column) {
            const double x = box.left() + column;
            const double wide = 1.0 - std::abs(2.0 * noise_.at(x / scale, y / (scale * 0.6)) - 1.0);
            const double fine =
                1.0 -
                std::abs(2.0 * noise_.at(x / (scale * 0.5) + 40, y / (scale * 0.3) + 9) - 1.0);
            const double glow = std::pow(wide, 18.0) + 0.5 * std::pow(fine, 18.0);
            const int alpha = static_cast<int>(std::clamp(glow * strength * fade, 0.0, 1.0) * 255);
            line[column] = qPremultiply(qRgba(shaft.red(), shaft.green(), shaft.blue(), alpha));
        }
    }
    Surface::keepInside(glints, area, box.topLeft());
    painter_.save();
    painter_.setCompositionMode(QPainter::CompositionMode_Plus);
    painter_.drawImage(box.topLeft(), glints);
    painter_.restore();
}

void Scene::contactShadow(const QRectF& ellipse, double strength) {
    QRadialGradient dark(ellipse.center(), ellipse.width() / 2);
    dark.setColorAt(0.0, Palette::alpha(Palette::shadow(), strength));
    dark.setColorAt(1.0, Palette::alpha(Palette::shadow(), 0.0));
    painter_.save();
    painter_.translate(ellipse.center());
    painter_.scale(1.0, ellipse.height() / ellipse.width());
    painter_.translate(-ellipse.center());
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(dark);
    painter_.drawEllipse(ellipse.center(), ellipse.width() / 2, ellipse.width() / 2);
    painter_.restore();
}

void Scene::softLayer(int blurRadius, double opacity, const std::function<void(QPainter&)>& draw) {
    QImage layer(size_.toSize(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter layerPainter(&layer);
        layerPainter.setRenderHint(QPainter::Antialiasing);
        draw(layerPainter);
    }
    Blur::apply(layer, blurRadius);
    painter_.save();
    painter_.setOpacity(opacity);
    painter_.drawImage(QPointF(0, 0), layer);
    painter_.restore();
}

}  // namespace torvella::painter
