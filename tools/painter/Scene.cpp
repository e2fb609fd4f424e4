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
#include "painter/Surface.h"
#include "random/Random.h"

namespace torvella::painter {

Scene::Scene(QPainter& painter, Random& random, QSizeF size)
    : painter_(painter), random_(random), size_(size), noise_(random) {}

// A vertical gradient runs from surface through middle (at 45%) to deep. A radial glow is then
// laid on top, centred above the top edge at sunX as a fraction of the width.
void Scene::Water(const WaterTones& tones, double sunX) {
    QLinearGradient depth(0, 0, 0, Height());
    depth.setColorAt(0.0, tones.surface);
    depth.setColorAt(0.45, tones.middle);
    depth.setColorAt(1.0, tones.deep);
    painter_.fillRect(Bounds(), depth);

    const QPointF sun(sunX * Width(), -0.15 * Height());
    QRadialGradient glow(sun, std::max(Width(), Height()) * 0.9);
    glow.setColorAt(0.0, Palette::Alpha(Palette::LightShaft(), 0.45));
    glow.setColorAt(0.5, Palette::Alpha(Palette::LightShaft(), 0.10));
    glow.setColorAt(1.0, Palette::Alpha(Palette::LightShaft(), 0.0));
    painter_.fillRect(Bounds(), glow);
}

// All rays fan from one point 35% of the height above the picture. They are painted into a single
// layer that is blurred once. The blur is width/90, at least 2; a 1800 px wide picture gets a blur
// of 20.
void Scene::LightRays(double sunX, int count, double strength) {
    const QPointF origin(sunX * Width(), -0.35 * Height());
    const double blur = std::max(2.0, Width() / 90.0);
    SoftLayer(static_cast<int>(blur), 1.0, [&](QPainter& layer) {
        for (int index = 0; index < count; ++index) {
            const double angle = random_.Around(0.0, 0.42);
            const double spread = random_.Between(0.02, 0.07);
            const double topWidth = random_.Between(2.0, 10.0);
            const double power = strength * random_.Between(0.35, 1.0);
            Ray(layer, origin, angle, topWidth, spread, power);
        }
    });
}

// Here angle 0 points straight down and positive angles lean right. This is unlike Reef's towards,
// where 0 is up. The length of 1.6×height carries the shaft from above the top past the bottom.
// Example: height 600, topWidth 5 and spread 0.05 give a length of 960 and an end half-width of
// 53. Plus composition adds the light to what is below instead of covering it.
void Scene::Ray(QPainter& target, QPointF origin, double angle, double topWidth, double spread,
                double strength) {
    const double length = Height() * 1.6;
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
    const QColor shaftColor = Palette::LightShaft();
    fade.setColorAt(0.0, Palette::Alpha(shaftColor, strength));
    fade.setColorAt(0.35, Palette::Alpha(shaftColor, strength * 0.7));
    fade.setColorAt(0.75, Palette::Alpha(shaftColor, 0.0));
    target.save();
    target.setPen(Qt::NoPen);
    target.setBrush(fade);
    target.setCompositionMode(QPainter::CompositionMode_Plus);
    target.drawPath(shaft);
    target.restore();
}

// Motes are scattered uniformly. depthFade dims them from full at the top to 0.4 at the bottom.
// About 12% are larger, out-of-focus discs drawn at 35% of the opacity.
void Scene::Particles(int count, double brightness) {
    painter_.save();
    painter_.setPen(Qt::NoPen);
    for (int index = 0; index < count; ++index) {
        const QPointF at(random_.Between(0, Width()), random_.Between(0, Height()));
        const double depthFade = 1.0 - 0.6 * at.y() / Height();
        const bool outOfFocus = random_.Chance(0.12);
        const double radius = outOfFocus ? random_.Between(2.0, 5.0) : random_.Between(0.4, 1.4);
        const double opacity =
            brightness * depthFade * random_.Between(0.25, 0.8) * (outOfFocus ? 0.35 : 1.0);
        QRadialGradient mote(at, radius);
        mote.setColorAt(0.0, Palette::Alpha(Palette::Particle(), opacity));
        mote.setColorAt(1.0, Palette::Alpha(Palette::Particle(), 0.0));
        painter_.setBrush(mote);
        painter_.drawEllipse(at, radius, radius);
    }
    painter_.restore();
}

// Radii are drawn between 20% of largest and largest.
void Scene::Bubbles(int count, const QRectF& area, double largest) {
    for (int index = 0; index < count; ++index) {
        const QPointF at(random_.Between(area.left(), area.right()),
                         random_.Between(area.top(), area.bottom()));
        Bubble(at, random_.Between(largest * 0.2, largest));
    }
}

// Each step rises 2.2–4.5 radii, drifts sideways, and multiplies the radius by 0.86–1.02. The
// factor can exceed 1, so the rise limit is what bounds growth. While the radius stays above 0.6,
// each step climbs at least 1.32 px, so the loop ends.
void Scene::BubbleColumn(QPointF start, double rise, double largest) {
    QPointF at = start;
    double radius = largest;
    while (at.y() > start.y() - rise && radius > 0.6) {
        Bubble(at, radius);
        at += QPointF(random_.Around(0.0, radius * 1.2), -random_.Between(2.2, 4.5) * radius);
        radius *= random_.Between(0.86, 1.02);
    }
}

// The centre is nearly clear and the rim brighter (alpha 18, 40, then 150), so the bubble reads as
// a thin shell. A small white glint sits up-left.
void Scene::Bubble(QPointF centre, double radius) {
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

// Lays the three water tones over everything drawn so far at one uniform alpha, pulling it toward
// the water colour.
void Scene::Haze(const WaterTones& tones, double strength) {
    QLinearGradient fog(0, 0, 0, Height());
    fog.setColorAt(0.0, Palette::Alpha(tones.surface, strength));
    fog.setColorAt(0.5, Palette::Alpha(tones.middle, strength));
    fog.setColorAt(1.0, Palette::Alpha(tones.deep, strength));
    painter_.fillRect(Bounds(), fog);
}

// The centre is slightly above the middle and the radius is 0.62 of the diagonal. For a square
// picture, the bottom corners sit at about 87% of that radius and the top corners at about 75%, so
// no corner reaches full strength.
void Scene::Vignette(double strength) {
    const QPointF centre(Width() * 0.5, Height() * 0.42);
    QRadialGradient edge(centre, std::hypot(Width(), Height()) * 0.62);
    edge.setColorAt(0.0, Palette::Alpha(Palette::Shadow(), 0.0));
    edge.setColorAt(0.6, Palette::Alpha(Palette::Shadow(), strength * 0.25));
    edge.setColorAt(1.0, Palette::Alpha(Palette::Shadow(), strength));
    painter_.fillRect(Bounds(), edge);
}

// Builds a per-pixel light image over area's bounds, clipped to the picture.
void Scene::Caustics(const QPainterPath& area, double strength, double scale) {
    const QRect box = area.boundingRect().toAlignedRect().intersected(Bounds().toAlignedRect());
    if (box.isEmpty()) {
        return;
    }
    // The image is built at device resolution.
    const double ratio = painter_.device()->devicePixelRatio();
    QImage glints(box.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    glints.setDevicePixelRatio(ratio);
    const QColor shaft = Palette::LightShaft();
    for (int row = 0; row < glints.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(glints.scanLine(row));
        // Dividing by ratio maps device pixels back to logical coordinates, so the pattern is the
        // same at any pixel ratio.
        const double y = box.top() + row / ratio;
        // Brightness fades from full at the top row to nearly zero at the bottom.
        const double fade = 1.0 - static_cast<double>(row) / glints.height();
        for (int column = 0; column < glints.width(); ++column) {
            const double x = box.left() + column / ratio;
            // The expression 1 − |2n − 1| peaks where the noise crosses 0.5, forming ridges.
            const double wide = 1.0 - std::abs(2.0 * noise_.At(x / scale, y / (scale * 0.6)) - 1.0);
            const double fine =
                1.0 -
                std::abs(2.0 * noise_.At(x / (scale * 0.5) + 40, y / (scale * 0.3) + 9) - 1.0);
            // Raising the ridges to the 18th power leaves only thin bright lines: 0.95 becomes
            // about 0.40 and 0.9 about 0.15. The finer layer adds at half weight.
            const double glow = std::pow(wide, 18.0) + 0.5 * std::pow(fine, 18.0);
            const int alpha = static_cast<int>(std::clamp(glow * strength * fade, 0.0, 1.0) * 255);
            // The image format is premultiplied, so each colour must be premultiplied before
            // writing it as a raw pixel.
            line[column] = qPremultiply(qRgba(shaft.red(), shaft.green(), shaft.blue(), alpha));
        }
    }
    Surface::KeepInside(glints, area, box.topLeft());
    painter_.save();
    painter_.setCompositionMode(QPainter::CompositionMode_Plus);
    painter_.drawImage(box.topLeft(), glints);
    painter_.restore();
}

void Scene::ContactShadow(const QRectF& ellipse, double strength) {
    // A radial gradient is circular, so the painter is squashed vertically about the centre by
    // height/width. A circle of half the width is then drawn. Example: a 100×20 ellipse gives a
    // scale of 0.2, turning a radius-50 circle into a 50×10 ellipse.
    QRadialGradient dark(ellipse.center(), ellipse.width() / 2);
    dark.setColorAt(0.0, Palette::Alpha(Palette::Shadow(), strength));
    dark.setColorAt(1.0, Palette::Alpha(Palette::Shadow(), 0.0));
    painter_.save();
    painter_.translate(ellipse.center());
    painter_.scale(1.0, ellipse.height() / ellipse.width());
    painter_.translate(-ellipse.center());
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(dark);
    painter_.drawEllipse(ellipse.center(), ellipse.width() / 2, ellipse.width() / 2);
    painter_.restore();
}

// The layer covers the whole picture at device resolution and starts transparent.
void Scene::SoftLayer(int blurRadius, double opacity, const std::function<void(QPainter&)>& draw) {
    const double ratio = painter_.device()->devicePixelRatio();
    QImage layer((size_ * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
        QPainter layerPainter(&layer);
        layerPainter.setRenderHint(QPainter::Antialiasing);
        draw(layerPainter);
    }
    // The radius is scaled by ratio so the blur spans the same logical width at any pixel ratio.
    Blur::Apply(layer, static_cast<int>(blurRadius * ratio));
    painter_.save();
    painter_.setOpacity(opacity);
    painter_.drawImage(QPointF(0, 0), layer);
    painter_.restore();
}

}  // namespace torvella::painter
