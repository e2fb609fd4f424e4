// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <functional>

#include "painter/Noise.h"
#include "painter/Palette.h"

class QPainter;
class QPainterPath;

namespace torvella::painter {

class Random;

// The water every subject swims in: depth gradient, light from above, floating matter,
// bubbles and the haze that pushes far things back. Shared so the whole set has one light.
class Scene {
  public:
    Scene(QPainter& painter, Random& random, QSizeF size);

    QPainter& painter() const { return painter_; }
    Random& random() const { return random_; }
    double width() const { return size_.width(); }
    double height() const { return size_.height(); }
    QRectF bounds() const { return {QPointF(0, 0), size_}; }
    const Noise& noise() const { return noise_; }

    void water(const WaterTones& tones, double sunX);
    void lightRays(double sunX, int count, double strength);
    void particles(int count, double brightness);
    void bubbles(int count, const QRectF& area, double largest);
    void bubbleColumn(QPointF start, double rise, double largest);
    void haze(const WaterTones& tones, double strength);
    void vignette(double strength);
    void caustics(const QPainterPath& area, double strength, double scale);
    void contactShadow(const QRectF& ellipse, double strength);
    void softLayer(int blurRadius, double opacity, const std::function<void(QPainter&)>& draw);

  private:
    void bubble(QPointF centre, double radius);
    void ray(QPainter& target, QPointF origin, double angle, double topWidth, double spread,
             double strength);

    QPainter& painter_;
    Random& random_;
    QSizeF size_;
    Noise noise_;
};

}  // namespace torvella::painter
