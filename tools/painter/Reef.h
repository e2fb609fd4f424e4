// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include "random/Random.h"

class QPainter;

namespace torvella::painter {

class Noise;

// Where a tube sponge of a picture stands and how: x and height in fractions of the picture,
// width in pixels, lean as Reef::TubeSponge takes it.
struct TubePlace {
    double x = 0.0;
    double height = 0.0;
    double width = 0.0;
    double lean = 0.0;
};

// The reef's building blocks, each lit from above and shaded toward the deep.
class Reef {
  public:
    Reef(QPainter& painter, Random& random, const Noise& noise);

    static QPainterPath Blob(const QRectF& box, Random& random, double roughness, int points);

    QPainterPath Ground(const QRectF& area, const QColor& color, double roughness);
    void Rock(const QRectF& box, const QColor& color);
    void Encrust(const QPainterPath& area, int count, double size);
    void BranchCoral(QPointF base, double size, const QColor& color, double lean);
    void FanCoral(QPointF base, double size, const QColor& color);
    void BoulderCoral(const QRectF& box, const QColor& color);
    void AlgaeTuft(QPointF base, double size, const QColor& color);
    void TubeSponge(QPointF base, double height, double width, double lean, const QColor& color);
    void SoftCoral(QPointF base, double size, const QColor& color);
    void Bank(const QRectF& band, int count, double scale);
    void Pores(const QPainterPath& area, int count, const QColor& color, double size);

  private:
    void Branch(QPointF from, double angle, double length, double thickness, int depth,
                const QColor& color);
    void FanBranch(QPointF from, double angle, double length, int depth, const QColor& color);
    void SoftBranch(QPointF from, double angle, double length, int depth, const QColor& color);
    void PolypCluster(QPointF centre, double radius, const QColor& color);
    void BankItem(QPointF base, double size);
    double TubeHalfWidth(QPointF base, double width, double along) const;
    QPainterPath TubeOutline(QPointF base, double height, double width, double lean) const;

    QPainter& painter_;
    Random& random_;
    const Noise& noise_;
};

}  // namespace torvella::painter
