// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <functional>

#include "painter/Noise.h"
#include "painter/Palette.h"
#include "random/Random.h"

class QPainter;
class QPainterPath;

namespace torvella::painter {

// The water every subject swims in: depth gradient, light from above, floating matter,
// bubbles and the haze that pushes far things back. Shared so the whole set has one light.
class Scene {
  public:
    Scene(QPainter& painter, Random& random, QSizeF size);

    QPainter& Painter() const { return painter_; }
    Random& RandomStream() const { return random_; }
    double Width() const { return size_.width(); }
    double Height() const { return size_.height(); }
    QRectF Bounds() const { return {QPointF(0, 0), size_}; }
    const Noise& NoiseField() const { return noise_; }

    void Water(const WaterTones& tones, double sunX);
    void LightRays(double sunX, int count, double strength);
    void Particles(int count, double brightness);
    void Bubbles(int count, const QRectF& area, double largest);
    void BubbleColumn(QPointF start, double rise, double largest);
    void Haze(const WaterTones& tones, double strength);
    void Vignette(double strength);
    void Caustics(const QPainterPath& area, double strength, double scale);
    void ContactShadow(const QRectF& ellipse, double strength);
    void SoftLayer(int blurRadius, double opacity, const std::function<void(QPainter&)>& draw);

  private:
    void Bubble(QPointF centre, double radius);
    void Ray(QPainter& target, QPointF origin, double angle, double topWidth, double spread,
             double strength);

    QPainter& painter_;
    Random& random_;
    QSizeF size_;
    Noise noise_;
};

}  // namespace torvella::painter
